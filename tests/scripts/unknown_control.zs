# A control the windows do not have.
answer open cancel
start
set Edit99 5
print Edit22.text
