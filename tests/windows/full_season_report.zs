# The season report and the extended report of a full season of 98 matches, written by each
# system's runner into its working folder (with debug.zup holding 1, which shows the extended
# report's box) and compared byte for byte.
answer open cancel
start
answer open season.kom
click Button5
check CheckBox1 1
click Button4
print Edit22.text
