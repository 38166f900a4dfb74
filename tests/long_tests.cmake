# Read by ctest after the discovery of quorvel_tests, whose names it then knows
# (quorvel_tests_TESTS). A test is found by its name after the suite's, so that a
# renamed suite keeps its test's figures; a name that no longer exists is passed over.

# quorvel_test_cost(NAME SECONDS [long]): about the seconds the test takes in a release
# build (with the sanitizers ten to fifteen times as long, the 100 MB one most). ctest
# starts the costliest first, so that none of them is left to run alone at the end;
# once a run has measured the suite, its own figures take over. `long` labels the
# test so that the everyday run (ctest -LE "long|bench|simulator") leaves it out.
function(quorvel_test_cost name seconds)
  set(properties COST ${seconds})
  if(ARGN STREQUAL "long")
    list(APPEND properties LABELS long)
  endif()
  foreach(test IN LISTS quorvel_tests_TESTS)
    if(test MATCHES "\\.${name}$")
      set_tests_properties(${test} PROPERTIES ${properties})
    endif()
  endforeach()
endfunction()

# The 100 MB inputs.
quorvel_test_cost(HundredMegabytesReadToTheEndBeforeTheRefusal 4 long)
quorvel_test_cost(HundredMegabytesOfRandomBytes 1 long)
# The randomised and exhaustive sweeps of the number forms and the number reader.
quorvel_test_cost(MatchExactComputation 2.5 long)
quorvel_test_cost(InPlaceAgreesWithTheCharacterReader 1.5 long)
quorvel_test_cost(EveryMantissaAndExponentAsWritten 1.5 long)
quorvel_test_cost(FastPathAgreesWithExactPath 0.5 long)
# Long enough to start early, short enough for every run.
quorvel_test_cost(NineThousandEightPortRecords 1)
quorvel_test_cost(TenMegabytesWithoutALineFeed 1)
quorvel_test_cost(ManyPortNetworksAreReproduced 1)
# The rational fit of every real file, and of random data up to its time limit.
quorvel_test_cost(EveryRealFileGivesAStableModel 8 long)
quorvel_test_cost(RandomDataGiveTheBestModelWithinTheTimeLimit 3.5 long)
# The rational model of four real files through the binary, made passive; in the
# sanitizer build some minutes, so it starts first there as well.
quorvel_test_cost(RealFilesGiveTheModelTheyReport 8)
# The pulse example's fit through the binary: half a second, in the sanitizer build near
# the fit's time limit.
quorvel_test_cost(PulseExampleGivesItsCommittedLibrary 1)
# The parallel reading and forming against the serial ones at every plan.
quorvel_test_cost(EveryPlanGivesTheSerialResult 10 long)
quorvel_test_cost(ParallelReadingAndFormingGiveTheSerialResult 1.5)
quorvel_test_cost(EveryThreadCountGivesTheSerialRun 1.5)
# Every real file's model through the binary, passive where its data are, each proved by
# its netlist's sweep and terminations.
quorvel_test_cost(EveryRealFileAsItsDataSay 30 long)
quorvel_test_cost(EightCoupledLinesOf8200Points 12 long)
