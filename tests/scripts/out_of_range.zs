# Figures that would leave their range are refused with a message that says so; the window keeps
# what it showed. attendance.kom holds one match whose real attendance is 2147483647.
answer open cancel
start
# A star figure that makes K18 infinite goes back to the text it replaced; K18 stays.
set Edit19 5
exit Edit19
set Edit35 3
exit Edit35
print Edit33.text
set Edit35 1e308
exit Edit35
print Edit35.text
print Edit33.text
exit Edit35
# A parabola through 35$ / 1,5E1 gives K4 24,585 at 20$; with a constant of 30000000 the
# forecast would pass 2^31. The constant is not taken and the figures stay.
pick ComboBox20 1
set Edit30 1,5E1
exit Edit30
pick ComboBox4 40
print Edit4.text
set Edit25 1000000
print Edit22.text
print Edit21.text
print Edit28.text
print Label39.caption
set Edit25 30000000
print Edit9.text
print Edit22.text
print Edit21.text
print Edit28.text
print Label39.caption
# Its real income at 40$ would pass 2^31: the restore of the load stops there, and so does the
# report at that match.
answer open attendance.kom
click Button5
print Label36.caption
print Edit27.text
spin UpDown1 2
click Button4
print Form2.CppWebBrowser1.url
