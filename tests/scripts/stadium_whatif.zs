# The stadium what-if beside the main window. Each match the season report counts shows at its
# own stadium as restoring it shows it, and at the size chosen in the window as the main window
# would show it after choosing that size there; choosing a size changes nothing in the season or
# the main window, and the window follows the main window within the same event.
answer open cancel
start
print ButtonStadium.caption
print ButtonStadium.hint
pick FormStadium.Size 10
set Edit25 30000
click ButtonStadium
print FormStadium.visible
print FormStadium.caption
print FormStadium.Size.index
print FormStadium.Size.text
print FormStadium.totalLabel.caption
print FormStadium.total
# Four matches at 50.000 seats, applied one by one; the third has no real attendance, so the
# report leaves it out.
set Edit23 Спартак
set Edit24 Динамо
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
set Edit24 Торпедо
set Edit19 70
exit Edit19
pick ComboBox4 25
set Edit27 52000
click Button2
click Button1
set Edit24 Зенит
set Edit19 110
exit Edit19
set Edit27 0
click Button2
click Button1
set Edit24 Локомотив
set Edit19 85
exit Edit19
pick ComboBox4 30
set Edit27 47000
click Button2
click Button1
print Label36.caption
print FormStadium.Size.index
print FormStadium.table
print FormStadium.total
print FormStadium.totalLabel.caption
print FormStadium.matchTable.rows
# A smaller stadium: K8 rises, the ceiling falls, and matches fill it.
pick FormStadium.Size 75
print FormStadium.table
print FormStadium.total
print FormStadium.totalLabel.caption
print FormStadium.matchTable.highlighted
print FormStadium.chart.hotspots
# Nothing in the main window moved: the stadium, K8, the real attendance and the forecast.
print ComboBox8.index
print Edit8.text
print Edit27.text
print Edit22.text
print Edit21.text
print Button3.visible
# The same size chosen in the main window for match 2 shows the what-if's figures for it.
spin UpDown1 2
pick ComboBox8 75
print Edit22.text
print Edit21.text
print FormStadium.table
# The window follows the main window: a new constant shows at once.
set Edit25 20000
print FormStadium.total
set Edit6 abc
print FormStadium.totalLabel.caption
print FormStadium.total
set Edit6 1
print FormStadium.total
