# The season report and the extended report of a full season of 98 matches, written by each
# system's runner into its working folder and compared byte for byte.
answer open season.kom
start
click Button5
check CheckBox1 1
click Button4
print Edit22.text
