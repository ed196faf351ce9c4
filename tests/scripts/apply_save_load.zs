# Enter a match, count it, save the season under a bare name and load it back.
answer open cancel
start
set Edit23 Спартак
set Edit18 100
exit Edit18
set Edit19 90
exit Edit19
set Edit20 80
exit Edit20
click Button2
print Button3.visible
print Button1.visible
click Button1
print Label36.caption
print Edit26.text
print Button1.visible
# The new open slot takes the own and league figures of the last match; the opponent's is 0.
print Edit18.text
print Edit19.text
print Edit20.text
click Button2
print Button1.visible
# The save dialog adds ".kom" to a bare name, so the file is season.kom.
answer save season
click Button3
print Button3.visible
print SaveDialog1.filename
set Edit23 Другой
answer open season.kom
click Button5
print Label36.caption
print Edit26.text
print Edit23.text
print Edit18.text
print Edit19.text
print Edit20.text
close
