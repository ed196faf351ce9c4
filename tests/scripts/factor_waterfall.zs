# The factor waterfall: two stored matches, each factor's value in both as their restore shows
# it, the logarithm of its change and its share of the forecast's difference in whole
# spectators; the lists follow the season and the match on screen until the user picks, and
# the main window and the season stay as they were.
answer open cancel
start
print ButtonWhy.caption
print ButtonWhy.hint
pick FormWhy.MatchA 1
click ButtonWhy
print FormWhy.visible
print FormWhy.caption
print FormWhy.splitLabel.caption
print FormWhy.total
pick FormWhy.MatchA 1
# Three matches: a stronger opponent at a lower price, then a weaker one in a cup at a higher
# price in a smaller stadium.
set Edit25 30000
set Edit23 Спартак
set Edit18 100
exit Edit18
set Edit20 80
exit Edit20
pick ComboBox8 50
set Edit24 Динамо
set Edit19 90
exit Edit19
set Edit27 40000
click Button2
click Button1
set Edit24 Зенит
set Edit19 110
exit Edit19
pick ComboBox4 25
set Edit27 46000
click Button2
click Button1
set Edit24 Торпедо
set Edit19 70
exit Edit19
pick ComboBox4 10
pick ComboBox5 2
pick ComboBox8 60
set Edit27 30000
click Button2
click Button1
print Label36.caption
print FormWhy.MatchA.items
# The open slot is on screen: the last match and the one before it.
print FormWhy.MatchA.text
print FormWhy.MatchB.text
print FormWhy.factorTable.headings
print FormWhy.table
print FormWhy.total
print FormWhy.splitLabel.caption
print FormWhy.realLabel.caption
print FormWhy.unexplainedLabel.caption
print FormWhy.chart.hotspots
# From the first match to the second: the price, the opponent's strength.
print Edit22.text
print Edit26.text
pick FormWhy.MatchA 1
pick FormWhy.MatchB 2
print FormWhy.table
print FormWhy.total
print FormWhy.splitLabel.caption
print Edit22.text
print Edit26.text
# The picks stay while the user moves the main window.
spin UpDown1 1
print FormWhy.MatchA.text
print FormWhy.MatchB.text
pick FormWhy.MatchB 4
pick FormWhy.MatchA 0
# The same match twice: nothing to split.
pick FormWhy.MatchB 1
print FormWhy.table
print FormWhy.total
print FormWhy.splitLabel.caption
# K6 typed as 0 is 0 in both: the values show, no spectators and why.
pick FormWhy.MatchB 3
set Edit6 0
print FormWhy.table
print FormWhy.total
print FormWhy.splitLabel.caption
print FormWhy.unexplainedLabel.caption
set Edit6 abc
print FormWhy.splitLabel.caption
print FormWhy.table
print FormWhy.total
set Edit6 1
print FormWhy.total
