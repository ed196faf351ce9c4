# What a person could not do is refused and changes nothing.
set Edit25 5
click Button4
close
answer open cancel
start
start
print Edit25.text
# Disabled, read-only, hidden, and inside the hidden coefficient panel.
set Edit22 5
set Edit26 3
click Button1
click Button3
set Edit6 2
exit Edit22
print Edit22.text
print Edit26.text
print Edit6.text
print Edit6.visible
print Edit6.showing
pick ComboBox3 0
pick ComboBox4 56
pick ComboBox4 -1
print ComboBox4.index
check CheckBox1 1
print CheckBox1.checked
activate Form3
resize Form3 600 400
print Form3.Image1.width
