# The shipped configuration with one more error-status row: ribbon end,
# 0x01030045, as the printer reports it (bytes least significant first).
file(READ ${SOURCE} text)
string(REPLACE "</ErrorStatus>"
  "<Item Series=\"VQ4100,T710,M420Qe,VQ3900,M420C\" FWActVal=\"45000301\" Meaning=\"Ribbon end\" Meaning_En=\"Ribbon end\" Value=\"5\"/></ErrorStatus>"
  text "${text}")
file(WRITE ${OUTPUT} "${text}")
