# The largest double is written as 1,79769313486232E308, just beyond itself; the restore of the
# report and the load must read that text back.
answer open cancel
start
set Edit18 1,7976931348623157E308
exit Edit18
set Edit19 90
exit Edit19
set Edit20 80
exit Edit20
click Button2
click Button1
click Button4
print Form2.CppWebBrowser1.url
spin UpDown1 1
print Edit18.text
answer save season
click Button3
answer open season.kom
click Button5
print Edit18.text
click Button4
print Form2.CppWebBrowser1.url
