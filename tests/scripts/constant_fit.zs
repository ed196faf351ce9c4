# The constant fit beside the main window. It reads the season and changes nothing until Apply,
# which types the constant into Edit25 as the user would; it follows every change within the
# same event; the season check names what looks wrong and a line of it moves to its match; a
# field that does not parse leaves no fit.
answer open cancel
start
print ButtonFit.caption
print ButtonFit.hint
print ButtonFit.showing
click FormFit.ApplyPlain
click ButtonFit
print FormFit.visible
print FormFit.caption
print FormFit.plain
print FormFit.censored
print FormFit.points
print FormFit.chartConstant.items
# Seven matches: one sold out (the ceiling of 50.000 seats is 60000), one above the ceiling,
# one without real attendance and one with the same inputs as the first; the window then shows
# the new eighth.
set Edit25 30000
set Edit23 Звезда
set Edit24 Спартак
set Edit18 100
exit Edit18
set Edit20 80
exit Edit20
pick ComboBox8 50
set Edit19 90
exit Edit19
set Edit27 40000
click Button2
click Button1
set Edit24 Динамо
set Edit19 95
exit Edit19
set Edit27 46000
click Button2
click Button1
print FormFit.censored
set Edit24 Зенит
set Edit19 80
exit Edit19
set Edit27 52000
click Button2
click Button1
set Edit24 Локомотив
set Edit19 110
exit Edit19
set Edit27 60000
click Button2
click Button1
set Edit24 ЦСКА
set Edit19 70
exit Edit19
pick ComboBox4 25
set Edit27 61000
click Button2
click Button1
set Edit24 Торпедо
set Edit19 85
exit Edit19
pick ComboBox4 22
set Edit27 0
click Button2
click Button1
set Edit24 Спартак
set Edit19 90
exit Edit19
pick ComboBox4 20
set Edit27 41000
click Button2
click Button1
print FormFit.plain
print FormFit.censored
print FormFit.points
print FormFit.check
print FormFit.plainLine.caption
print FormFit.censoredLine.caption
print FormFit.ApplyPlain.caption
print FormFit.ApplyCensored.caption
print FormFit.checkLabel.caption
print FormFit.checkList.rows
print FormFit.checkList.selected
print FormFit.chart.hotspots
# Nothing changed in the main window yet.
print Edit25.text
print Edit22.text
# The chart at the present constant and at the censored fit's.
pick FormFit.chartConstant 0
print FormFit.points
pick FormFit.chartConstant 2
print FormFit.points
# A line of the check moves to its match.
pick FormFit.checkList 0
print Edit26.text
print Edit24.text
print FormFit.checkList.selected
# Apply: Edit25 takes the constant, the forecast and the window follow.
click FormFit.ApplyPlain
print Edit25.text
print Edit9.text
print Edit22.text
print FormFit.plain
print FormFit.plainLine.caption
print FormFit.ApplyPlain.enabled
click FormFit.ApplyPlain
click FormFit.ApplyCensored
print Edit25.text
print FormFit.ApplyCensored.enabled
# A field that does not parse leaves no fit and nothing to apply.
set Edit6 abc
print FormFit.plain
print FormFit.censored
print FormFit.points
print FormFit.ApplyPlain.enabled
set Edit6 1
print FormFit.plain
# The applied constant is a change of the season: closing asks.
close
print FormFit.visible
