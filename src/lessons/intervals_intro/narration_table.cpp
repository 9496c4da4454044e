/*
 * Joins two sources into one table of speech clips: the list of sound files with their spoken
 * words, and the script rows that play them by number. The list is a constant; the finished table
 * is built once, while the program's globals are initialised, by asking the page table for its
 * scripts. Words taken from balloons are kept in a separate array of strings that lives as long as
 * the table. Callers use narration numbers counted from 1, while both arrays count from 0, so the
 * order of the list is the numbering the script rows rely on.
 */
#include "lessons/intervals_intro/narration_table.h"

#include <string>
#include <vector>

#include "lessons/intervals_intro/lesson.h"
#include "lessons/intervals_intro/pages.h"

namespace vm::intervals_intro {

namespace {

// The clips' files and what the teacher says in them: most say their row's
// balloon; those that say something else give their words (why, beside
// them); sounds say nothing. The ding-dong rings on into the next item's
// pause; "Hmmm" is never played. The two "Silent Night" recordings are
// lesson 2's: this lesson plays them from events of its own and cuts them on
// purpose after 80 frames, so its rows set them no limit.
constexpr NarrationLine kNarrationLines[kNarrationCount] = {
    sound("TuvkoDingDong.ogg"),  // 1
    sound("TuvkoHmmm.ogg"),  // 2
    saysBalloon("TuvkoListenCarefullyToThis.ogg"),  // 3
    saysBalloon("TuvkoNowListenToAnother.ogg"),  // 4
    saysBalloon("TuvkoTheseIntervalsWereBoth.ogg"),  // 5
    saysBalloon("TuvkoButTheySoundedDifferent.ogg"),  // 6
    saysBalloon("TuvkoThenHowCanTheyBe.ogg"),  // 7
    saysBalloon("TuvkoYesBOthIntervalsWere.ogg"),  // 8
    saysBalloon("TuvkoConfused2.ogg"),  // 9
    saysBalloon("TuvkoBeforeYouRunAway.ogg"),  // 10
    saysBalloon("TuvkoLetUsTakeACloserLookAtIntervals.ogg"),  // 11
    saysBalloon("TuvkoWhatHadThe2Samples.ogg"),  // 12
    saysBalloon("TuvkoFirstTheyConsistedOf.ogg"),  // 13
    saysBalloon("TuvkoPlayedOneAfterThe.ogg"),  // 14
    saysBalloon("TuvkoFirstSecond.ogg"),  // 15
    saysBalloon("TuvkoTheSecondNoteInEach.ogg"),  // 16
    saysBalloon("TuvkoWas7SemitonesHigher.ogg"),  // 17
    saysBalloon("TuvkoWhatWasDifferent.ogg"),  // 18
    saysBalloon("TuvkoTheNotesOfTheSecond.ogg"),  // 19
    saysBalloon("TuvkoThatWasTheOnly.ogg"),  // 20
    saysBalloon("TuvkoInOrderToSayThatTheIntervals.ogg"),  // 21
    saysBalloon("TuvkoAnIntervalDescribesOnly.ogg"),  // 22
    saysBalloon("TuvkoThereforeTheAbsolutePitches.ogg"),  // 23
    saysBalloon("TuvkoTheIntervalDescriptionIs.ogg"),  // 24
    saysBalloon("TuvkoAnyTwoNotesThatAre.ogg"),  // 25
    saysBalloon("TuvkoBuildAnIntervalWhichIs.ogg"),  // 26
    says("TuvkoIntervalsDescribeARelative.ogg", "Intervals describe a relative relationship between two notes."),  // 27: the summary panel shows it
    says("TuvkoTheAbsoluteFrequenciesOf.ogg", "The absolute frequencies of the two involved notes get lost in the interval name."),  // 28: the summary panel shows it
    saysBalloon("TuvkoWhyAreIntervalsImportant.ogg"),  // 29
    says("TuvkoRememberTheSampleInOur.ogg", "Remember the sample in our absolute pitch instructions lesson?"),  // 30: the balloon quotes the title
    saysBalloon("TuvkoWePlayedTheSong.ogg"),  // 31
    saysBalloon("TuvkoOnceStartingFromC.ogg"),  // 32
    sound("SilentNightC4.ogg"),  // 33
    sound("SilentNightG4.ogg"),  // 34
    saysBalloon("TuvkoAndThenStartingFromG.ogg"),  // 35
    saysBalloon("TuvkoYouCanEasilyRecognize.ogg"),  // 36
    saysBalloon("TuvkoYetTheAbsolutePitches.ogg"),  // 37
    saysBalloon("TuvkoButTheRelativePitchesFrom.ogg"),  // 38
    saysBalloon("TuvkoInTheFirstExampleTheFirst.ogg"),  // 39
    saysBalloon("TuvkoThenTheMelodyGoesUp.ogg"),  // 40
    saysBalloon("TuvkoAndThen2HalfStepsDown.ogg"),  // 41
    saysBalloon("TuvkoAndSoOn.ogg"),  // 42
    saysBalloon("TuvkoTheRedNumbersShowTheChange.ogg"),  // 43
    saysBalloon("TuvkoInTheSecondExampleTheFirstNote.ogg"),  // 44
    saysBalloon("TuvkoHereTheMelodyStartsWith.ogg"),  // 45
    saysBalloon("TuvkoButTheAllTheFollowingNotes.ogg"),  // 46
    saysBalloon("TuvkoAMajorSecondUp.ogg"),  // 47
    says("TuvkoThenAMajorSecondDown.ogg", "then a Major Second down."),  // 48: the balloon keeps the line before
    saysBalloon("TuvkoEvevSoTheAbsolute.ogg"),  // 49
    saysBalloon("TuvkoTheCorrespondenceOfThe.ogg"),  // 50
    saysBalloon("TuvkoThisSimpleExampleDemonstrates.ogg"),  // 51
    saysBalloon("TuvkoThereforeIntervalsBuildAFundamental.ogg"),  // 52
    saysBalloon("TuvkoYouMayHaveBeenConfused.ogg"),  // 53
    saysBalloon("TuvkoButItWasTheSimilarities.ogg"),  // 54
    saysBalloon("TuvkoMusicIsMuchLessAbout.ogg"),  // 55
    saysBalloon("TuvkoAndIfYouCouldEasily.ogg"),  // 56
    saysBalloon("TuvkoThenYouKnowYouCanAcquire.ogg"),  // 57
    saysBalloon("TuvkoDontLetYouConfuse.ogg"),  // 58
    saysBalloon("TuvkoThereAreTheRelativeChangesThat.ogg"),  // 59
    says("TuvkoTheRelativeChangesFromOne.ogg", "The relative changes from one note to the next note are responsible for the perception of a melody."),  // 60: the summary panel shows it
    says("TuvkoThereforeIntervalsAreTheBasic.ogg", "Therefore intervals are the basic building blocks for melodic activities."),  // 61: the summary panel shows it
    saysBalloon("TuvkoNowLetUsFamiliarizeWith.ogg"),  // 62
    saysBalloon("TuvkoIntervalsComeInThree.ogg"),  // 63
    saysBalloon("TuvkoMelodicAscending.ogg"),  // 64
    saysBalloon("TuvkoTheSecondNoteIsHigherThan.ogg"),  // 65
    saysBalloon("TuvkoMelodicDescending.ogg"),  // 66
    saysBalloon("TuvkoTheSecondNoteIsLowerThan.ogg"),  // 67
    saysBalloon("TuvkoAndHarmonic.ogg"),  // 68
    saysBalloon("TuvkoBothNotesArePlayedSimultanously.ogg"),  // 69
    saysBalloon("TuvkoAnotherImportantTermForInterval.ogg"),  // 70
    saysBalloon("TuvkoToBetterIllustrateWhat.ogg"),  // 71
    saysBalloon("TuvkoLetUsLookAtTheMusical.ogg"),  // 72
    saysBalloon("TuvkoInOurWesternMusicTheOctave.ogg"),  // 73
    saysBalloon("TuvkoThisDecisionMakesTheHalfStep.ogg"),  // 74
    saysBalloon("TuvkoToDerermineTheNumberOfHalfSteps.ogg"),  // 75
    saysBalloon("TuvkoJustCountTheHalfStepsBetween.ogg"),  // 76
    saysBalloon("TuvkoForExampleFromCToG.ogg"),  // 77
    says("TuvkoOneTwoThreeFourFiveSix.ogg", "One, two, three, four, five, six,"),  // 78: the count shows its own balloons
    says("TuvkoSevenHalfSteps.ogg", "seven half-steps."),  // 79: the balloon writes the number
    saysBalloon("TuvkoNowForThoseInterested.ogg"),  // 80
    saysBalloon("TuvkoOurEarDetectsSounds.ogg"),  // 81
    saysBalloon("TuvkoThatIsTheEardrumSwings.ogg"),  // 82
    saysBalloon("TuvkoThatMeansWeOnlyCanHear.ogg"),  // 83
    saysBalloon("TuvkoNowHowCanWeSetTwoFrequencies.ogg"),  // 84
    saysBalloon("TuvkoOneWayIsToDivideTheHigher.ogg"),  // 85
    saysBalloon("TuvkoThatIsWeCanTakeThePitches.ogg"),  // 86
    saysBalloon("TuvkoIfWeThenTakeTheLogarithm.ogg"),  // 87
    saysBalloon("TuvkoAndDivideItByTheFactor.ogg"),  // 88
    saysBalloon("TuvkoWeGetTheNumberOfHalfSteps.ogg"),  // 89
    saysBalloon("TuvkoTheFactorPoint250858.ogg"),  // 90
    saysBalloon("TuvkoTooComplicated.ogg"),  // 91
    saysBalloon("TuvkoWeTakeTheNotesDAndA.ogg"),  // 92
    saysBalloon("TuvkoWeDivideTheFrequency.ogg"),  // 93
    saysBalloon("TuvkoThatIs440Hz.ogg"),  // 94
    saysBalloon("TuvkoAndDivideIt.ogg"),  // 95
    saysBalloon("TuvkoByTheFrequencyOfTheNoteD.ogg"),  // 96
    saysBalloon("TuvkoAsARatioWeGet1Point498.ogg"),  // 97
    saysBalloon("TuvkoWhenWeTakeTheLogarithm.ogg"),  // 98
    saysBalloon("TuvkoWeGetPoint1756.ogg"),  // 99
    saysBalloon("TuvkoNowWeDivideThisNumberBy.ogg"),  // 100
    saysBalloon("TuvkoTheLogarithmOfTheTwelfth.ogg"),  // 101
    saysBalloon("TuvkoAndWeGet7.ogg"),  // 102
    saysBalloon("TuvkoInterestingWeCanCalculateThe.ogg"),  // 103
    saysBalloon("TuvkoButNotREallyUseful.ogg"),  // 104
    saysBalloon("TuvkoThisWasOnlyToShowYou.ogg"),  // 105
    saysBalloon("TuvkoTheAbsolutePitchesOf2Notes.ogg"),  // 106
    saysBalloon("TuvkoButIfTheDistanceOfTwoNotes.ogg"),  // 107
    saysBalloon("TuvkoThenTheRelationshipBetween.ogg"),  // 108
    saysBalloon("TuvkoAndTheseRelationshipsAreExpressed.ogg"),  // 109
    saysBalloon("TuvkoThatIsTheNumberOfHalfsteps.ogg"),  // 110
    says("TuvkoTheRealationshipBetweenTwoNotesCan.ogg", "The relationship between two notes can be calculated from their frequencies."),  // 111: the summary panel shows it
    says("TuvkoTheResultIsTheNumberOfHalfsteps.ogg", "The result is the number of half-steps between the notes."),  // 112: the summary panel shows it
    says("TuvkoMusiciansUsuallyUseIntervalNames.ogg", "Musicians usually use interval names"),  // 113: the summary panel shows it
    says("TuvkoInsteadOfTheNumberOfHalfsteps2.ogg", "instead of the number of half-steps"),  // 114: the summary panel shows it
    says("TuvkoToExpressTheDistanceBetween.ogg", "to express the distance between two notes."),  // 115: the summary panel shows it
    saysBalloon("TuvkoSinceThereAreTwelve.ogg"),  // 116
    says("TuvkoWeOnlyHaveTwelvePlusOne.ogg", "we only have twelve plus one Simple Intervals to learn."),  // 117: the balloon quotes the term
    says("TuvkoIntervalsThatAreLarger.ogg", "Intervals that are larger than an octave are called Compound Intervals."),  // 118: the balloon quotes the term
    says("TuvkoTheIntervalNameConsists.ogg", "The interval name consists of an interval number"),  // 119: the balloon quotes the term
    says("TuvkoAndAnIntervalQuality.ogg", "and an interval quality."),  // 120: the balloon quotes the term
    saysBalloon("TuvkoSoLetUsGoThroughTheIntervalNames.ogg"),  // 121
    saysBalloon("TuvkoTheIntervalNumber.ogg"),  // 122
    saysBalloon("TuvkoThatIsTheSameAsTheNumber.ogg"),  // 123
    saysBalloon("TuvkoForExampleFromC4ToC4.ogg"),  // 124
    saysBalloon("TuvkoThereforeTheIntervalNumber.ogg"),  // 125
    saysBalloon("TuvkoFromCToD.ogg"),  // 126
    saysBalloon("TuvkoThereIsALineNoteAnd.ogg"),  // 127
    saysBalloon("TuvkoThatMakesTwo.ogg"),  // 128
    saysBalloon("TuvkoFromCToE.ogg"),  // 129
    saysBalloon("TuvkoThereAreTwoLineNotes.ogg"),  // 130
    saysBalloon("TuvkoThereforeTheIntervalNameIsThree.ogg"),  // 131
    saysBalloon("TuvkoWhenWeContinueLikeThat.ogg"),  // 132
    saysBalloon("TuvkoWeGetTheIntervalNumbers.ogg"),  // 133
    saysBalloon("TuvkoWhenWeNowTakeALook.ogg"),  // 134
    saysBalloon("TuvkoWeSeeThatTheNumberOfHalfsteps.ogg"),  // 135
    saysBalloon("TuvkoTheNumberOfHalfstepsWillBeUsed.ogg"),  // 136
    saysBalloon("TuvkoNowToUnderstandTheNaming.ogg"),  // 137
    saysBalloon("TuvkoWeHaveToConsiderThat.ogg"),  // 138
    saysBalloon("TuvkoThereforeBeforeWe.ogg"),  // 139
    saysBalloon("TuvkoWeWillTakeALookAtTheConcept.ogg"),  // 140
    saysBalloon("TuvkoAnIntervalGetsInvertedBy.ogg"),  // 141
    saysBalloon("TuvkoLetUsLookTaAnExample.ogg"),  // 142
    saysBalloon("TuvkoThisIsTheInvertedInterval.ogg"),  // 143
    saysBalloon("TuvkoWhenWeInvertAnInterval.ogg"),  // 144
    saysBalloon("TuvkoExeptForTheIntervalThatLies.ogg"),  // 145
    saysBalloon("TuvkoAllIntervalsLargerThan6.ogg"),  // 146
    saysBalloon("TuvkoThatMeansIntervalsLarger.ogg"),  // 147
    saysBalloon("TuvkoHaveARelationToASmallerInterval.ogg"),  // 148
    saysBalloon("TuvkoThereforeLetUsTakeAlookAtOnly.ogg"),  // 149
    saysBalloon("TuvkoHereAreAllIntervalsDepicted.ogg"),  // 150
    saysBalloon("TuvkoToFindOutTheRelationShipBetweenAnOriginal.ogg"),  // 151
    saysBalloon("TuvkoWeHaveToPutThemInRelation.ogg"),  // 152
    saysBalloon("TuvkoByTurningTheNotesAroundTheMiddle.ogg"),  // 153
    saysBalloon("TuvkoWeGetAViewOnThe.ogg"),  // 154
    saysBalloon("TuvkoWeHaveColoredTheStepsThat.ogg"),  // 155
    saysBalloon("TuvkoIfWeNowCompareTheColors.ogg"),  // 156
    saysBalloon("TuvkoThenWeSeeFourBlue.ogg"),  // 157
    saysBalloon("TuvkoThatMeansTheseFourIntervals.ogg"),  // 158
    saysBalloon("TuvkoTheQualityForIntervalsThatStay.ogg"),  // 159
    saysBalloon("TuvkoSoWeCanCompleteThe.ogg"),  // 160
    saysBalloon("TuvkoIntervalsWhichHave057.ogg"),  // 161
    saysBalloon("TuvkoIntervalWith0.ogg"),  // 162
    says("TuvkoPerfectUnison.ogg", "Perfect Unison"),  // 163: the balloon ends with a full stop
    saysBalloon("TuvkoIntervalWith5.ogg"),  // 164
    says("TuvkoPerfectFourth.ogg", "Perfect Fourth"),  // 165: the balloon ends with a full stop
    saysBalloon("TuvkoIntervalWith7.ogg"),  // 166
    says("TuvkoPerfectFifth.ogg", "Perfect Fifth"),  // 167: the Welcome plays it without a balloon
    saysBalloon("TuvkoIntervalWith12.ogg"),  // 168
    says("TuvkoPerfectOctave.ogg", "Perfect Octave"),  // 169: the balloon ends with a full stop
    saysBalloon("TuvkoTheNamingPerfectCan.ogg"),  // 170
    says("TuvkoHistoricallyTheScalesWere.ogg", "Historically the scales were developed from physical laws. See our video: Where Scales Come From."),  // 171: the balloon quotes the title
    saysBalloon("TuvkoThePerfectOctavePerfectFourth.ogg"),  // 172
    saysBalloon("TuvkoAndThusWereDeemedAs.ogg"),  // 173
    saysBalloon("TuvkoTheRemainingIntervalsIn.ogg"),  // 174
    saysBalloon("TuvkoHaveOfCourseAQuality.ogg"),  // 175
    says("TuvkoMajorSecond.ogg", "Major Second"),  // 176: the balloon ends with a full stop
    says("TuvkoMajorThird.ogg", "Major Third"),  // 177: the balloon ends with a full stop
    says("TuvkoMajorSixth.ogg", "Major Sixth"),  // 178: the balloon ends with a full stop
    says("TuvkoMajorSeventh.ogg", "Major Seventh"),  // 179: the balloon ends with a full stop
    saysBalloon("TuvkoOnceWeHaveTheBasicInterval.ogg"),  // 180
    saysBalloon("TuvkoTheIntervalsAreMorePrecisely.ogg"),  // 181
    saysBalloon("TuvkoThereforeWeWillNowComplement.ogg"),  // 182
    saysBalloon("TuvkoWithTheFiveMissing.ogg"),  // 183
    saysBalloon("TuvkoTheIntervalForOneHalfstep.ogg"),  // 184
    saysBalloon("TuvkoToDepictTheInterval.ogg"),  // 185
    saysBalloon("TuvkoWeWillTakeTheMajor.ogg"),  // 186
    saysBalloon("TuvkoAndLowerTheUpper.ogg"),  // 187
    saysBalloon("TuvkoWithAFlat.ogg"),  // 188
    saysBalloon("TuvkoInThisWayWeKeep.ogg"),  // 189
    saysBalloon("TuvkoButTheIntervalIsNow.ogg"),  // 190
    saysBalloon("TuvkoSoWeHaveToChangeTheQuality.ogg"),  // 191
    saysBalloon("TuvkoFromMajorToMinor.ogg"),  // 192
    saysBalloon("TuvkoWeDoTheSameSorTheThree.ogg"),  // 193
    saysBalloon("TuvkoWeWillTakeTheMajorInterval.ogg"),  // 194
    saysBalloon("TuvkoInThisWayWeKeepTheIntervalNumberAt3.ogg"),  // 195
    saysBalloon("TuvkoButTheIntervalIsNowOnly3.ogg"),  // 196
    saysBalloon("TuvkoSoTheQualityIsMinor.ogg"),  // 197
    saysBalloon("TuvkoIfYouThoughtYou.ogg"),  // 198
    saysBalloon("TuvkoTheNoteThatLiesInThe.ogg"),  // 199
    saysBalloon("TuvkoSinceTheNoteIsIn.ogg"),  // 200
    saysBalloon("TuvkoButBecauseTheNoteDoes.ogg"),  // 201
    saysBalloon("TuvkoTheIntervalIsNotCalled.ogg"),  // 202
    saysBalloon("TuvkoButStillItGetsASpecialName.ogg"),  // 203
    says("TuvkoTriTone.ogg", "Tritone!"),  // 204: the balloon keeps the line before; the page writes the word
    saysBalloon("TuvkoAWholeToneIsTwoSemitones.ogg"),  // 205
    saysBalloon("TuvkoSinceSixHalfstepsContain.ogg"),  // 206
    saysBalloon("TuvkoTheIntervalNameTritone.ogg"),  // 207
    saysBalloon("TuvkoTheTriToneHasASpecial.ogg"),  // 208
    saysBalloon("TuvkoItIsConsideredAsAHarmonic.ogg"),  // 209
    saysBalloon("TuvkoTheRestOfTheMissingIntervals.ogg"),  // 210
    saysBalloon("TuvkoMinorSixth.ogg"),  // 211
    saysBalloon("TuvkoMinorSeventh.ogg"),  // 212
    saysBalloon("TuvkoWowButWeAreNotFinished.ogg"),  // 213
    saysBalloon("TuvkoIfWeLookAtTheIntervalsIn.ogg"),  // 214
    saysBalloon("TuvkoYouWillFindDiminished.ogg"),  // 215
    saysBalloon("TuvkoForExampleInsteadOfSaying.ogg"),  // 216
    saysBalloon("TuvkoYouCouldSayAugmentedFourth.ogg"),  // 217
    saysBalloon("TuvkoAllThreeSpellingsStay.ogg"),  // 218
    says("TuvkoAndToMakeThingsMore.ogg", "And to make things more complicated, yes, there is a term: minor fifth."),  // 219: the balloon quotes the term
    saysBalloon("TuvkoButItIsNotATritoneTheTerm.ogg"),  // 220
    says("TuvkoForMoreInformationAboutSpelling.ogg", "For more information about spelling intervals, watch our video: Spelling Intervals."),  // 221: the balloon quotes the title
    saysBalloon("TuvkoSinceYouCanOnlyHear.ogg"),  // 222
    saysBalloon("TuvkoOrMorePreciselyTheRatio.ogg"),  // 223
    saysBalloon("TuvkoWeWillNotComplicateThings.ogg"),  // 224
    saysBalloon("TuvkoAndUseTheIntervalQualities.ogg"),  // 225
    saysBalloon("TuvkoASimplerWayWouldBeJust.ogg"),  // 226
    saysBalloon("TuvkoButThisWouldNotExpress.ogg"),  // 227
    says("TuvkoTheIntervalNumberGetsDerived.ogg", "The interval number is derived from the number of lines and spaces an interval contains."),  // 228: the summary panel shows it
    says("TuvkoTheNumberOfHalfstepsIsUsedTo.ogg", "The number of half-steps is used to assign the quality to an interval."),  // 229: the summary panel shows it
    saysBalloon("TuvkoNowItIsTimeForOurFirstInterval.ogg"),  // 230
    saysBalloon("TuvkoWestartVerySimple.ogg"),  // 231
    saysBalloon("TuvkoYouHaveToListenToARandom.ogg"),  // 232
    saysBalloon("TuvkoYourTaskIsToClickInsideTheFrame.ogg"),  // 233
    saysBalloon("TuvkoThatMeansYouOnlyHaveToDifferentiate.ogg"),  // 234
    saysBalloon("TuvkoIfTheHeardIntervalHas.ogg"),  // 235
    saysBalloon("TuvkoNowItIsYourTurn3.ogg"),  // 236
    saysBalloon("TuvkoYouProbablySolvedTheExercises.ogg"),  // 237
    saysBalloon("TuvkoAndDecidedIfTheSecondNoteWas.ogg"),  // 238
    saysBalloon("TuvkoThatIsTryingToSolveTheProblemW.ogg"),  // 239
    saysBalloon("TuvkoThatIsOkayIfYouHaveAbsolute.ogg"),  // 240
    saysBalloon("TuvkoHoweverItIsNotTheRightWay.ogg"),  // 241
    saysBalloon("TuvkoYouReallyShouldLearnToListenF.ogg"),  // 242
    saysBalloon("TuvkoThatIsYouShouldTryToKeep.ogg"),  // 243
    saysBalloon("TuvkoAndWhenTheSecondNoteIsPlayed.ogg"),  // 244
    saysBalloon("TuvkoThatGetsCreatedThroughTheInteractions.ogg"),  // 245
    saysBalloon("TuvkoTheBestWayIsOfCourseWhen.ogg"),  // 246
    saysBalloon("TuvkoInThisWayYouCanPhysicallyHearThe.ogg"),  // 247
    saysBalloon("TuvkoInTheExercisesTheStartingNote.ogg"),  // 248
    saysBalloon("TuvkoTheFrequencyRatiosBetween.ogg"),  // 249
    saysBalloon("TuvkoWillRevealTheNumberOf.ogg"),  // 250
    saysBalloon("TuvkoEverythingLiesInTheChange.ogg"),  // 251
    saysBalloon("TuvkoWhenThereIsNoChangeWe.ogg"),  // 252
    saysBalloon("TuvkoUntilItIsCompletelyFilteredOut.ogg"),  // 253
    saysBalloon("TuvkoThereforeChangeOfFrequencies.ogg"),  // 254
    saysBalloon("TuvkoTheBrainWillTryToCaptureTheChange.ogg"),  // 255
    saysBalloon("TuvkoThatIsProducingInteractions.ogg"),  // 256
    saysBalloon("TuvkoDifferencesTellTheBrainWhatHas.ogg"),  // 257
    saysBalloon("TuvkoThisRelativeChangeIsWhatWeAre.ogg"),  // 258
    saysBalloon("TuvkoNotTheAbsoluteSituation.ogg"),  // 259
    saysBalloon("TuvkoIfWeCanExtractTheChangeAs.ogg"),  // 260
    saysBalloon("TuvkoByApplyingTheseDifferentiating.ogg"),  // 261
    saysBalloon("TuvkoIfYouAreABeginnerThenIfYouThought.ogg"),  // 262
    saysBalloon("TuvkoSinceYouCanHearTheRatiosAnd.ogg"),  // 263
    saysBalloon("TuvkoBecauseAsABeginnerYouAreMissing.ogg"),  // 264
    saysBalloon("TuvkoToLearnToListenForTheDifferebces.ogg"),  // 265
    saysBalloon("TuvkoOfBuildingTheInteractions.ogg"),  // 266
    saysBalloon("TuvkoThereforeWeWillStartIntervalLearning.ogg"),  // 267
    saysBalloon("TuvkoYesThisForcesYouToBuildThe.ogg"),  // 268
    saysBalloon("TuvkoHoweverItIsEasierToRemember.ogg"),  // 269
    saysBalloon("TuvkoThanWithSimultaneouslyPlayed.ogg"),  // 270
    says("TuvkoButRememberAsDorvelian.ogg", "On the other hand, remember what Dorvelian said: Even the longest song begins with one note. It may be better to start slowly."),  // 271: the balloon quotes the saying
    saysBalloon("TuvkoInTheNextLessonWeWillIntroduceYou.ogg"),  // 272
    saysBalloon("TuvkoYouWillBeGuidedFromSimpleMelodic.ogg"),  // 273
    saysBalloon("TuvkoFirstOne.wav"),  // 274
    says("TuvkoFirstTwo.wav", "Two"),  // 275: the balloon shows the whole count
};

// The words of the clips that say their balloon, joined from its lines.
std::array<std::string, kNarrationCount> balloonWordsOfClips;

}  // namespace

// Each clip's words and its limits from the rows of the pages that play
// it: a clip that more than one row plays gets the shortest. The ding-dong
// of the exercise's feedback plays on no narrated page.
const std::array<NarrationClip, kNarrationCount> narrationClips = [] {
    // Starts with 275 value-initialised clips and fills them in place, so that the global itself
    // can be const. The list of lines is declared with the same count: a line too many does not
    // compile, but a line too few does, and leaves an empty entry at the end. A line inserted in
    // the middle shifts the numbers of those behind it, and the script rows and the batches in the
    // header name clips by number.
    std::array<NarrationClip, kNarrationCount> clips{};
    // Calling pageRows() here works during the initialisation of globals because that function
    // fills its table on its first call, from constants and addresses only. A clip's limit comes
    // from the shortest row that plays it: clip 167 is played by frames 2316 to 2371, which is 56
    // frames, and by frames 16075 to 16104, which is 30, so the second row counts. Shortening any
    // row can therefore tighten a clip that other pages play too.
    buildNarrationTable(clips, balloonWordsOfClips, kNarrationLines, narratedScripts(pageRows()), nullptr);
    // Only the clips leave the lambda. The joined balloon words were written to
    // balloonWordsOfClips, which is no local of the lambda, so they are still there after it
    // returns. That array is defined above this table in the same file and so is initialised
    // before it.
    return clips;
}();

// Gives the lines as they were written, before any row has been looked at: a line made with
// saysBalloon has no words of its own here, while narrationClips holds the result after the rows
// were joined in. The span covers a constant with static storage, so it stays valid for the whole
// run.
std::span<const NarrationLine> narrationLines() { return kNarrationLines; }

// Turns a narration number into an array place by taking one off: 1 is element 0, the ding-dong,
// and 275 is element 274, the spoken "Two". Script rows use the same numbers, so a row's number
// can be passed as it is once it is known to name a clip; the row values 0 and kStopOnly name
// none.
const NarrationClip& narrationClip(int32_t number) {
    // The index is not checked, so the caller has to keep to 1..275. With 0 the subtraction gives
    // -1, which the cast to an unsigned type turns into a huge index far outside the array.
    return narrationClips[static_cast<std::size_t>(number - 1)];
}

}  // namespace vm::intervals_intro
