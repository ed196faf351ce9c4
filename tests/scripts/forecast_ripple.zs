# One typed constant ripples through K9 to the forecast, the income and the match coefficient.
answer open cancel
start
# The layout's K4 instead of the fitted 0,373, so that every factor is at its default.
set Edit4 0,375
set Edit25 10000
print Edit9.text
print Edit22.text
print Edit21.text
print Label39.caption
print Label39.colour
set Edit27 16000
print Label39.caption
print Label39.colour
print Edit28.text
# A coefficient of exactly 1 is not above 1: red.
set Edit27 13364
print Label39.caption
print Label39.colour
# An emptied real attendance is written back as 0.
set Edit27
print Edit27.text
print Label39.caption
print Label39.colour
print Edit28.text
# The price shown picked again is no change: K4 stays as typed and nothing reruns.
pick ComboBox4 20
print Edit4.text
print Edit22.text
print Edit21.text
# Another price and back: the curve's K4, and the plain start's 0,373 gives a lower forecast.
pick ComboBox4 21
pick ComboBox4 20
print Edit4.text
print Edit22.text
print Edit21.text
# The linear shape is flat from 60$ to 40$: K4 keeps its text, yet both incomes follow the price.
pick ComboBox20 0
set Edit25 10000
set Edit27 9000
pick ComboBox4 10
print Edit4.text
print Edit22.text
print Edit21.text
print Edit28.text
pick ComboBox4 5
print Edit4.text
print Edit22.text
print Edit21.text
print Edit28.text
