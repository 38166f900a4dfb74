# The tests that take longest, with about their seconds in a release build (with the
# sanitizers they take ten to fifteen times as long, the 100 MB one most). ctest starts
# the costliest first; once a run has measured the suite, its own figures take over. A
# name that no longer exists is passed over.
set_tests_properties(Faults.HundredMegabytesReadToTheEndBeforeTheRefusal PROPERTIES COST 4)
set_tests_properties(NumberForms.MatchExactComputation PROPERTIES COST 2.5)
set_tests_properties(ExponentDigits.EveryMantissaAndExponentAsWritten PROPERTIES COST 1.5)
set_tests_properties(Faults.HundredMegabytesOfRandomBytes PROPERTIES COST 1)
set_tests_properties(Faults.NineThousandEightPortRecords PROPERTIES COST 1)
set_tests_properties(Faults.TenMegabytesWithoutALineFeed PROPERTIES COST 1)
set_tests_properties(VectorFit.EveryRealFileGivesAStableModel PROPERTIES COST 8)
set_tests_properties(VectorFit.RandomDataGiveTheBestModelWithinTheTimeLimit PROPERTIES COST 3.5)
