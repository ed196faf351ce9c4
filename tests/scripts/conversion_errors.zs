# Texts that do not parse stop the handler with an error box; what was written stays.
answer open cancel
start
set Edit4 0,375
set Edit25 10000
set Edit6 abc
print Edit6.text
print Edit22.text
set Edit6 1
# Leading zeros: the constant is 7, and Edit9 shows the text as typed.
set Edit25 007
print Edit25.text
print Edit9.text
print Edit22.text
set Edit25 12,5
print Edit25.text
print Edit9.text
print Edit22.text
