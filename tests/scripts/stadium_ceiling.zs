# The smallest stadium: K8 rises to 1,2 and the forecast passes the attendance ceiling, so the
# income is the ceiling times the price.
answer open cancel
start
print Panel1.visible
print Panel3.visible
set Edit4 0,375
set Edit25 10000
pick ComboBox8 90
set Edit8 1,2
print ComboBox8.text
print Edit8.text
print Edit27.text
print Edit22.text
print Edit21.text
print Label39.caption
print Label39.colour
print Edit28.text
