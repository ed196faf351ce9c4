# Two matches entered and added, then the coming match typed on the open slot and not applied:
# after "HTML" the window shows the typed match again, its forecast and coefficient included.
answer open cancel
start
set Edit25 10000
set Edit24 Зенит
set Edit18 60
exit Edit18
set Edit19 55
exit Edit19
set Edit20 50
exit Edit20
pick ComboBox4 20
set Edit27 45000
click Button2
click Button1
set Edit24 Торпедо
set Edit19 62
exit Edit19
pick ComboBox4 25
set Edit27 52000
click Button2
click Button1
set Edit24 Спартак
set Edit19 70
pick ComboBox4 15
pick ComboBox12 5
set Edit27 41000
print Edit26.text
print Edit24.text
print Edit19.text
print ComboBox4.text
print ComboBox12.text
print Edit22.text
print Edit21.text
print Label39.caption
click Button4
print Form2.visible
print Edit26.text
print Edit24.text
print Edit19.text
print ComboBox4.text
print ComboBox12.text
print Edit22.text
print Edit21.text
print Label39.caption
# The strength typed and not yet left is worked into K13 when the focus leaves it.
print Edit13.text
exit Edit19
print Edit13.text
