#include "lessons/intervals_intro/narration_table.h"

#include "lessons/intervals_intro/lesson.h"
#include "lessons/intervals_intro/pages.h"

namespace vm::intervals_intro {

namespace {

// The clips' files and the words the teacher says (none for a sound). A
// clip without a balloon says what its page shows (the summary lines, the
// interval names). The ding-dong rings on into the next item's pause;
// "Hmmm" is never played. The two "Silent Night" recordings are lesson 2's:
// this lesson plays them from events of its own and cuts them on purpose
// after 80 frames, so its rows set them no limit.
constexpr NarrationLine kNarrationLines[kNarrationCount] = {
    {"TuvkoDingDong.ogg", ""},  // 1
    {"TuvkoHmmm.ogg", ""},  // 2
    {"TuvkoListenCarefullyToThis.ogg", "Listen carefully to this interval!"},  // 3
    {"TuvkoNowListenToAnother.ogg", "Now, listen to another interval."},  // 4
    {"TuvkoTheseIntervalsWereBoth.ogg", "These intervals were both the same."},  // 5
    {"TuvkoButTheySoundedDifferent.ogg", "But, they sounded different."},  // 6
    {"TuvkoThenHowCanTheyBe.ogg", "Then: How can they be the same?"},  // 7
    {"TuvkoYesBOthIntervalsWere.ogg", "Yes, both intervals are what musicians would call: A Perfect Fifth."},  // 8
    {"TuvkoConfused2.ogg", "Confused?"},  // 9
    {"TuvkoBeforeYouRunAway.ogg", "Before you run away and think this is too complicated,"},  // 10
    {"TuvkoLetUsTakeACloserLookAtIntervals.ogg", "let us take a closer look at intervals."},  // 11
    {"TuvkoWhatHadThe2Samples.ogg", "What did the two samples played had in common?"},  // 12
    {"TuvkoFirstTheyConsistedOf.ogg", "First, they consisted of two notes:"},  // 13
    {"TuvkoPlayedOneAfterThe.ogg", "Played one after the other."},  // 14
    {"TuvkoFirstSecond.ogg", "Second,"},  // 15
    {"TuvkoTheSecondNoteInEach.ogg", "the second note in each sample"},  // 16
    {"TuvkoWas7SemitonesHigher.ogg", "was 7 semitones higher than the first note of the sample."},  // 17
    {"TuvkoWhatWasDifferent.ogg", "What was different?"},  // 18
    {"TuvkoTheNotesOfTheSecond.ogg", "The notes of the second sample were a whole tone - or two half-steps - higher than in the first sample."},  // 19
    {"TuvkoThatWasTheOnly.ogg", "That was the only difference."},  // 20
    {"TuvkoInOrderToSayThatTheIntervals.ogg", "In order to say that the intervals are the same we have to look for similarities."},  // 21
    {"TuvkoAnIntervalDescribesOnly.ogg", "An interval describes only the distance between two pitches."},  // 22
    {"TuvkoThereforeTheAbsolutePitches.ogg", "Therefore the absolute pitches are not of importance."},  // 23
    {"TuvkoTheIntervalDescriptionIs.ogg", "The interval description is a relative measure."},  // 24
    {"TuvkoAnyTwoNotesThatAre.ogg", "Any two tones that are 7 half-steps apart"},  // 25
    {"TuvkoBuildAnIntervalWhichIs.ogg", "build an interval, which is called a Perfect Fifth."},  // 26
    {"TuvkoIntervalsDescribeARelative.ogg", "Intervals describe a relative relationship between two notes."},  // 27
    {"TuvkoTheAbsoluteFrequenciesOf.ogg", "The absolute frequencies of the two involved notes get lost in the interval name."},  // 28
    {"TuvkoWhyAreIntervalsImportant.ogg", "Why are intervals important?"},  // 29
    {"TuvkoRememberTheSampleInOur.ogg", "Remember the sample in our absolute pitch instructions lesson?"},  // 30
    {"TuvkoWePlayedTheSong.ogg", "We played the song Silent Night two times."},  // 31
    {"TuvkoOnceStartingFromC.ogg", "Once starting from C."},  // 32
    {"SilentNightC4.ogg", ""},  // 33
    {"SilentNightG4.ogg", ""},  // 34
    {"TuvkoAndThenStartingFromG.ogg", "and then starting from G."},  // 35
    {"TuvkoYouCanEasilyRecognize.ogg", "You can easily recognize both melodies as Silent Night."},  // 36
    {"TuvkoYetTheAbsolutePitches.ogg", "Yet, the absolute pitches are not the same."},  // 37
    {"TuvkoButTheRelativePitchesFrom.ogg", "But the relative distances from note to note are the same."},  // 38
    {"TuvkoInTheFirstExampleTheFirst.ogg", "In the first example the first note is a C."},  // 39
    {"TuvkoThenTheMelodyGoesUp.ogg", "Then the melody goes up 2 half-steps or expressed as a musical term: A Major Second up."},  // 40
    {"TuvkoAndThen2HalfStepsDown.ogg", "And then 2 half-steps down, or a Major Second down."},  // 41
    {"TuvkoAndSoOn.ogg", "And so on."},  // 42
    {"TuvkoTheRedNumbersShowTheChange.ogg", "The red numbers show the change from the previous note in half-steps."},  // 43
    {"TuvkoInTheSecondExampleTheFirstNote.ogg", "In the second example the first note is different from the first note in the first example."},  // 44
    {"TuvkoHereTheMelodyStartsWith.ogg", "Here the melody starts with a G."},  // 45
    {"TuvkoButTheAllTheFollowingNotes.ogg", "But then all the following notes have the same relative distance as in the first example:"},  // 46
    {"TuvkoAMajorSecondUp.ogg", "a Major Second up,"},  // 47
    {"TuvkoThenAMajorSecondDown.ogg", "then a Major Second down."},  // 48
    {"TuvkoEvevSoTheAbsolute.ogg", "Even so the absolute pitches are different,"},  // 49
    {"TuvkoTheCorrespondenceOfThe.ogg", "the correspondence of the relative pitch changes make it possible to easily recognize the melody as Silent Night."},  // 50
    {"TuvkoThisSimpleExampleDemonstrates.ogg", "This simple example demonstrates the importance of intervals."},  // 51
    {"TuvkoThereforeIntervalsBuildAFundamental.ogg", "Intervals build a fundamental element of music."},  // 52
    {"TuvkoYouMayHaveBeenConfused.ogg", "You may have been confused in the introductory sample and correctly diagnosed that the sounds are different."},  // 53
    {"TuvkoButItWasTheSimilarities.ogg", "But it was the similarities you had to listen for, not the apparently absolute differences."},  // 54
    {"TuvkoMusicIsMuchLessAbout.ogg", "Music is much less about absolute pitches or absolute tempos than about the emphasis on relative characteristics and concepts."},  // 55
    {"TuvkoAndIfYouCouldEasily.ogg", "And if you could easily recognize the melody of Silent Night in both samples,"},  // 56
    {"TuvkoThenYouKnowYouCanAcquire.ogg", "then you know, you can acquire relative pitch."},  // 57
    {"TuvkoDontLetYouConfuse.ogg", "Don't be confused by the different absolute pitches."},  // 58
    {"TuvkoThereAreTheRelativeChangesThat.ogg", "There are the relative changes that make up the melody."},  // 59
    {"TuvkoTheRelativeChangesFromOne.ogg", "The relative changes from one note to the next note are responsible for the perception of a melody."},  // 60
    {"TuvkoThereforeIntervalsAreTheBasic.ogg", "Therefore intervals are the basic building blocks for melodic activities."},  // 61
    {"TuvkoNowLetUsFamiliarizeWith.ogg", "Now, let us familiarize with some terms related to intervals."},  // 62
    {"TuvkoIntervalsComeInThree.ogg", "Intervals come in three flavors:"},  // 63
    {"TuvkoMelodicAscending.ogg", "Melodic Ascending."},  // 64
    {"TuvkoTheSecondNoteIsHigherThan.ogg", "The second note is higher than the first note."},  // 65
    {"TuvkoMelodicDescending.ogg", "Melodic Descending."},  // 66
    {"TuvkoTheSecondNoteIsLowerThan.ogg", "The second note is lower than the first note."},  // 67
    {"TuvkoAndHarmonic.ogg", "And Harmonic."},  // 68
    {"TuvkoBothNotesArePlayedSimultanously.ogg", "Both notes are played simultaneously."},  // 69
    {"TuvkoAnotherImportantTermForInterval.ogg", "Another important term for interval description is the semitone or half-step."},  // 70
    {"TuvkoToBetterIllustrateWhat.ogg", "To better illustrate what a half-step is,"},  // 71
    {"TuvkoLetUsLookAtTheMusical.ogg", "let us look at the musical ladder."},  // 72
    {"TuvkoInOurWesternMusicTheOctave.ogg", "In our Western music the octave is divided into twelve equally distant half-steps."},  // 73
    {"TuvkoThisDecisionMakesTheHalfStep.ogg", "This decision makes the half-step the smallest pitch difference in our notation system."},  // 74
    {"TuvkoToDerermineTheNumberOfHalfSteps.ogg", "To determine the number of half-steps between two notes,"},  // 75
    {"TuvkoJustCountTheHalfStepsBetween.ogg", "just count the half-steps between the notes."},  // 76
    {"TuvkoForExampleFromCToG.ogg", "For example from C to G there are:"},  // 77
    {"TuvkoOneTwoThreeFourFiveSix.ogg", "One, two, three, four, five, six,"},  // 78
    {"TuvkoSevenHalfSteps.ogg", "seven half-steps."},  // 79
    {"TuvkoNowForThoseInterested.ogg", "Now, for those interested in physics a short explanation of the relationship between frequencies and half-steps is given."},  // 80
    {"TuvkoOurEarDetectsSounds.ogg", "Our ear detects sounds through the eardrum."},  // 81
    {"TuvkoThatIsTheEardrumSwings.ogg", "That is, the eardrum swings with the frequencies that come through the air to the eardrum."},  // 82
    {"TuvkoThatMeansWeOnlyCanHear.ogg", "That means we only can hear frequencies."},  // 83
    {"TuvkoNowHowCanWeSetTwoFrequencies.ogg", "Now, how can we set two frequencies in relation to each other?"},  // 84
    {"TuvkoOneWayIsToDivideTheHigher.ogg", "One way is to divide the higher frequency by the lower frequency."},  // 85
    {"TuvkoThatIsWeCanTakeThePitches.ogg", "That is, we can take the pitches of any two notes, and divide the higher frequency by the lower frequency."},  // 86
    {"TuvkoIfWeThenTakeTheLogarithm.ogg", "If we then take the logarithm of that ratio"},  // 87
    {"TuvkoAndDivideItByTheFactor.ogg", "and divide the result by the factor 0.250858"},  // 88
    {"TuvkoWeGetTheNumberOfHalfSteps.ogg", "then we get the number of half-steps between the notes."},  // 89
    {"TuvkoTheFactorPoint250858.ogg", "The factor 0.250858 is the logarithm of the 12th root of 2."},  // 90
    {"TuvkoTooComplicated.ogg", "Too complicated? Let us do an example:"},  // 91
    {"TuvkoWeTakeTheNotesDAndA.ogg", "We take the notes D and A from our second sample interval:"},  // 92
    {"TuvkoWeDivideTheFrequency.ogg", "We divide the frequency of A"},  // 93
    {"TuvkoThatIs440Hz.ogg", "that is 440 Hz"},  // 94
    {"TuvkoAndDivideIt.ogg", "and divide it"},  // 95
    {"TuvkoByTheFrequencyOfTheNoteD.ogg", "by the frequency of the note D"},  // 96
    {"TuvkoAsARatioWeGet1Point498.ogg", "as a ratio we get 1.4983071"},  // 97
    {"TuvkoWhenWeTakeTheLogarithm.ogg", "When we take the logarithm of that number,"},  // 98
    {"TuvkoWeGetPoint1756.ogg", "we get 0.1756008"},  // 99
    {"TuvkoNowWeDivideThisNumberBy.ogg", "Now we divide this number by"},  // 100
    {"TuvkoTheLogarithmOfTheTwelfth.ogg", "the logarithm of the twelfth root of two,"},  // 101
    {"TuvkoAndWeGet7.ogg", "and we get 7!"},  // 102
    {"TuvkoInterestingWeCanCalculateThe.ogg", "Interesting? We can calculate the number of half-steps just from the note's frequencies."},  // 103
    {"TuvkoButNotREallyUseful.ogg", "But, not really useful. You do not have to know the frequencies of notes to determine intervals."},  // 104
    {"TuvkoThisWasOnlyToShowYou.ogg", "This was only to show you the relationship between absolute pitch-frequencies and relative distances."},  // 105
    {"TuvkoTheAbsolutePitchesOf2Notes.ogg", "The absolute pitches of two notes, - and therefore their sounds - may be different,"},  // 106
    {"TuvkoButIfTheDistanceOfTwoNotes.ogg", "but if the distance between two notes is the same"},  // 107
    {"TuvkoThenTheRelationshipBetween.ogg", "then the relationship between the two pitches also stays the same."},  // 108
    {"TuvkoAndTheseRelationshipsAreExpressed.ogg", "And these relationships are expressed in musical terms as intervals."},  // 109
    {"TuvkoThatIsTheNumberOfHalfsteps.ogg", "Or in other words: The number of half-steps between two notes get assigned interval names."},  // 110
    {"TuvkoTheRealationshipBetweenTwoNotesCan.ogg", "The relationship between two notes can be calculated from their frequencies."},  // 111
    {"TuvkoTheResultIsTheNumberOfHalfsteps.ogg", "The result is the number of half-steps between the notes."},  // 112
    {"TuvkoMusiciansUsuallyUseIntervalNames.ogg", "Musicians usually use interval names"},  // 113
    {"TuvkoInsteadOfTheNumberOfHalfsteps2.ogg", "instead of the number of half-steps"},  // 114
    {"TuvkoToExpressTheDistanceBetween.ogg", "to express the distance between two notes."},  // 115
    {"TuvkoSinceThereAreTwelve.ogg", "Since there are twelve half-steps in an octave,"},  // 116
    {"TuvkoWeOnlyHaveTwelvePlusOne.ogg", "we only have twelve plus one Simple Intervals to learn."},  // 117
    {"TuvkoIntervalsThatAreLarger.ogg", "Intervals that are larger than an octave are called Compound Intervals."},  // 118
    {"TuvkoTheIntervalNameConsists.ogg", "The interval name consists of an interval number"},  // 119
    {"TuvkoAndAnIntervalQuality.ogg", "and an interval quality."},  // 120
    {"TuvkoSoLetUsGoThroughTheIntervalNames.ogg", "So let us go through the interval names."},  // 121
    {"TuvkoTheIntervalNumber.ogg", "The interval number is the number of scale note names the two notes include."},  // 122
    {"TuvkoThatIsTheSameAsTheNumber.ogg", "That is, the same as the number of staff and ledger lines and spaces they include."},  // 123
    {"TuvkoForExampleFromC4ToC4.ogg", "For example from C4 to C4 there is only one ledger line included."},  // 124
    {"TuvkoThereforeTheIntervalNumber.ogg", "Therefore the interval number is 1."},  // 125
    {"TuvkoFromCToD.ogg", "From C to D"},  // 126
    {"TuvkoThereIsALineNoteAnd.ogg", "there is a line note and a space note included."},  // 127
    {"TuvkoThatMakesTwo.ogg", "That makes 2."},  // 128
    {"TuvkoFromCToE.ogg", "From C to E"},  // 129
    {"TuvkoThereAreTwoLineNotes.ogg", "there are two line notes and one space note included."},  // 130
    {"TuvkoThereforeTheIntervalNameIsThree.ogg", "Therefore the interval number is 3."},  // 131
    {"TuvkoWhenWeContinueLikeThat.ogg", "When we continue like that"},  // 132
    {"TuvkoWeGetTheIntervalNumbers.ogg", "we get the interval numbers for the whole octave."},  // 133
    {"TuvkoWhenWeNowTakeALook.ogg", "When we now take a look at the number of half-steps"},  // 134
    {"TuvkoWeSeeThatTheNumberOfHalfsteps.ogg", "we see that the number of half-steps does not correspond to the interval number."},  // 135
    {"TuvkoTheNumberOfHalfstepsWillBeUsed.ogg", "The number of half-steps will be used in the final determination of the quality of an interval."},  // 136
    {"TuvkoNowToUnderstandTheNaming.ogg", "Now to understand the naming of the qualities of intervals,"},  // 137
    {"TuvkoWeHaveToConsiderThat.ogg", "we have to consider that qualities have to express some universality."},  // 138
    {"TuvkoThereforeBeforeWe.ogg", "Therefore, before we continue with the quality names"},  // 139
    {"TuvkoWeWillTakeALookAtTheConcept.ogg", "we will take a look at the concept of inverting intervals."},  // 140
    {"TuvkoAnIntervalGetsInvertedBy.ogg", "An interval gets inverted by raising its lower note by an octave."},  // 141
    {"TuvkoLetUsLookTaAnExample.ogg", "Let us look at an example:"},  // 142
    {"TuvkoThisIsTheInvertedInterval.ogg", "This is the inverted interval."},  // 143
    {"TuvkoWhenWeInvertAnInterval.ogg", "When we invert an interval, we get another interval."},  // 144
    {"TuvkoExeptForTheIntervalThatLies.ogg", "Except for the interval that lies in the middle,"},  // 145
    {"TuvkoAllIntervalsLargerThan6.ogg", "all intervals larger than 6 half-steps turn into a smaller interval."},  // 146
    {"TuvkoThatMeansIntervalsLarger.ogg", "That means intervals larger than 6 half-steps"},  // 147
    {"TuvkoHaveARelationToASmallerInterval.ogg", "have a relation to a smaller interval and vice versa."},  // 148
    {"TuvkoThereforeLetUsTakeAlookAtOnly.ogg", "Therefore let us take a look at only the smaller intervals."},  // 149
    {"TuvkoHereAreAllIntervalsDepicted.ogg", "Here are all intervals depicted in half-steps up to 6 half-steps."},  // 150
    {"TuvkoToFindOutTheRelationShipBetweenAnOriginal.ogg", "To find out the relationship between an original and an inverted interval,"},  // 151
    {"TuvkoWeHaveToPutThemInRelation.ogg", "we have to put them in relation."},  // 152
    {"TuvkoByTurningTheNotesAroundTheMiddle.ogg", "By turning the notes around the middle note,"},  // 153
    {"TuvkoWeGetAViewOnThe.ogg", "we get a view on the inverted world."},  // 154
    {"TuvkoWeHaveColoredTheStepsThat.ogg", "We have colored the steps that belong to the C Major scale: Blue."},  // 155
    {"TuvkoIfWeNowCompareTheColors.ogg", "If we now compare the colors of the two worlds,"},  // 156
    {"TuvkoThenWeSeeFourBlue.ogg", "we see four blue full-length lines."},  // 157
    {"TuvkoThatMeansTheseFourIntervals.ogg", "That means these four intervals can be inverted and will still have their inverted note in the C Major scale"},  // 158
    {"TuvkoTheQualityForIntervalsThatStay.ogg", "The quality of intervals that fulfill this criteria is called: Perfect."},  // 159
    {"TuvkoSoWeCanCompleteThe.ogg", "So we can complete the interval names for following intervals:"},  // 160
    {"TuvkoIntervalsWhichHave057.ogg", "Intervals, which have 0, 5, 7, and 12 half-steps"},  // 161
    {"TuvkoIntervalWith0.ogg", "Interval with 0 half-steps."},  // 162
    {"TuvkoPerfectUnison.ogg", "Perfect Unison"},  // 163
    {"TuvkoIntervalWith5.ogg", "Interval with 5 half-steps."},  // 164
    {"TuvkoPerfectFourth.ogg", "Perfect Fourth"},  // 165
    {"TuvkoIntervalWith7.ogg", "Interval with 7 half-steps."},  // 166
    {"TuvkoPerfectFifth.ogg", "Perfect Fifth"},  // 167
    {"TuvkoIntervalWith12.ogg", "Interval with 12 half-steps."},  // 168
    {"TuvkoPerfectOctave.ogg", "Perfect Octave"},  // 169
    {"TuvkoTheNamingPerfectCan.ogg", "The naming of perfect interval can also be looked at from a historical background:"},  // 170
    {"TuvkoHistoricallyTheScalesWere.ogg", "Historically the scales were developed from physical laws. See our video: Where Scales Come From."},  // 171
    {"TuvkoThePerfectOctavePerfectFourth.ogg", "The Perfect Octave, Perfect Fourth and Perfect Fifth are very strong overtones of their fundamental."},  // 172
    {"TuvkoAndThusWereDeemedAs.ogg", "and thus were deemed as consonant sounds."},  // 173
    {"TuvkoTheRemainingIntervalsIn.ogg", "The remaining intervals in our C Major scale (or any Major scale for that matter)"},  // 174
    {"TuvkoHaveOfCourseAQuality.ogg", "have, of course, a quality of Major."},  // 175
    {"TuvkoMajorSecond.ogg", "Major Second"},  // 176
    {"TuvkoMajorThird.ogg", "Major Third"},  // 177
    {"TuvkoMajorSixth.ogg", "Major Sixth"},  // 178
    {"TuvkoMajorSeventh.ogg", "Major Seventh"},  // 179
    {"TuvkoOnceWeHaveTheBasicInterval.ogg", "Once we have the basic interval number,"},  // 180
    {"TuvkoTheIntervalsAreMorePrecisely.ogg", "the intervals are more precisely defined by the number of half-steps they contain."},  // 181
    {"TuvkoThereforeWeWillNowComplement.ogg", "Therefore we will now complement our C major scale"},  // 182
    {"TuvkoWithTheFiveMissing.ogg", "with the five missing half-step numbers to get a chromatic scale."},  // 183
    {"TuvkoTheIntervalForOneHalfstep.ogg", "The interval for one half-step is missing."},  // 184
    {"TuvkoToDepictTheInterval.ogg", "To depict this interval"},  // 185
    {"TuvkoWeWillTakeTheMajor.ogg", "we will take the Major interval"},  // 186
    {"TuvkoAndLowerTheUpper.ogg", "and lower the upper note by a half-step"},  // 187
    {"TuvkoWithAFlat.ogg", "with a flat."},  // 188
    {"TuvkoInThisWayWeKeep.ogg", "In this way we keep the interval number at 2,"},  // 189
    {"TuvkoButTheIntervalIsNow.ogg", "but the interval is now only one half-step."},  // 190
    {"TuvkoSoWeHaveToChangeTheQuality.ogg", "So we have to change the quality"},  // 191
    {"TuvkoFromMajorToMinor.ogg", "from Major to minor."},  // 192
    {"TuvkoWeDoTheSameSorTheThree.ogg", "We do the same for the missing three half-steps interval."},  // 193
    {"TuvkoWeWillTakeTheMajorInterval.ogg", "We will take the Major interval"},  // 194
    {"TuvkoInThisWayWeKeepTheIntervalNumberAt3.ogg", "In this way we keep the interval number at 3,"},  // 195
    {"TuvkoButTheIntervalIsNowOnly3.ogg", "but the interval is now only three half-steps"},  // 196
    {"TuvkoSoTheQualityIsMinor.ogg", "So the quality is minor."},  // 197
    {"TuvkoIfYouThoughtYou.ogg", "If you thought you have got the interval naming here comes another exception:"},  // 198
    {"TuvkoTheNoteThatLiesInThe.ogg", "The note that lies in the middle of the octave, has an interval size of six half-steps."},  // 199
    {"TuvkoSinceTheNoteIsIn.ogg", "Since the note is in the middle the inversion will be the same."},  // 200
    {"TuvkoButBecauseTheNoteDoes.ogg", "But because the note does not belong to the eight notes of the C major scale,"},  // 201
    {"TuvkoTheIntervalIsNotCalled.ogg", "the interval is not called a perfect interval."},  // 202
    {"TuvkoButStillItGetsASpecialName.ogg", "But still it gets a special name:"},  // 203
    {"TuvkoTriTone.ogg", "Tritone!"},  // 204
    {"TuvkoAWholeToneIsTwoSemitones.ogg", "A whole tone is two semitones (or two half steps)."},  // 205
    {"TuvkoSinceSixHalfstepsContain.ogg", "Since six half-steps contain 3 whole tones"},  // 206
    {"TuvkoTheIntervalNameTritone.ogg", "the interval name, TriTone, is an abbreviation for three tones. (A tone meaning a whole tone for that matter)"},  // 207
    {"TuvkoTheTriToneHasASpecial.ogg", "The TriTone has a special meaning in music:"},  // 208
    {"TuvkoItIsConsideredAsAHarmonic.ogg", "It is considered as a harmonic and melodic dissonant sound."},  // 209
    {"TuvkoTheRestOfTheMissingIntervals.ogg", "The rest of the missing intervals have the quality of minor again."},  // 210
    {"TuvkoMinorSixth.ogg", "minor Sixth."},  // 211
    {"TuvkoMinorSeventh.ogg", "minor Seventh."},  // 212
    {"TuvkoWowButWeAreNotFinished.ogg", "Wow! But we are not finished yet."},  // 213
    {"TuvkoIfWeLookAtTheIntervalsIn.ogg", "If we look at the intervals in a different musical context, then the spelling of intervals is more complicated."},  // 214
    {"TuvkoYouWillFindDiminished.ogg", "You will find diminished and augmented intervals."},  // 215
    {"TuvkoForExampleInsteadOfSaying.ogg", "For example, instead of saying Tritone,"},  // 216
    {"TuvkoYouCouldSayAugmentedFourth.ogg", "you could say augmented fourth or diminished fifth."},  // 217
    {"TuvkoAllThreeSpellingsStay.ogg", "All three spellings represent six half-steps."},  // 218
    {"TuvkoAndToMakeThingsMore.ogg", "And to make things more complicated, yes, there is a term: minor fifth."},  // 219
    {"TuvkoButItIsNotATritoneTheTerm.ogg", "But it is not a Tritone, the term is used in the quarter tone and other scales."},  // 220
    {"TuvkoForMoreInformationAboutSpelling.ogg", "For more information about spelling intervals, watch our video: Spelling Intervals."},  // 221
    {"TuvkoSinceYouCanOnlyHear.ogg", "Since you can only hear the distance between two pitches,"},  // 222
    {"TuvkoOrMorePreciselyTheRatio.ogg", "- or more precisely: The ratio between the frequencies -"},  // 223
    {"TuvkoWeWillNotComplicateThings.ogg", "we will not complicate things further and stick to the C Major key"},  // 224
    {"TuvkoAndUseTheIntervalQualities.ogg", "and use the interval qualities Perfect, Major, minor and Tritone in our exercises."},  // 225
    {"TuvkoASimplerWayWouldBeJust.ogg", "A simpler way would be just to name the number of half-steps between two notes."},  // 226
    {"TuvkoButThisWouldNotExpress.ogg", "But this would not express the musical context."},  // 227
    {"TuvkoTheIntervalNumberGetsDerived.ogg", "The interval number is derived from the number of lines and spaces an interval contains."},  // 228
    {"TuvkoTheNumberOfHalfstepsIsUsedTo.ogg", "The number of half-steps is used to assign the quality to an interval."},  // 229
    {"TuvkoNowItIsTimeForOurFirstInterval.ogg", "Now it is time for our first interval exercise."},  // 230
    {"TuvkoWestartVerySimple.ogg", "We start very simple:"},  // 231
    {"TuvkoYouHaveToListenToARandom.ogg", "You have to listen to a random ascending interval from the framed choices."},  // 232
    {"TuvkoYourTaskIsToClickInsideTheFrame.ogg", "Your task is to click inside the frame in which the interval is."},  // 233
    {"TuvkoThatMeansYouOnlyHaveToDifferentiate.ogg", "That means you only have to differentiate,"},  // 234
    {"TuvkoIfTheHeardIntervalHas.ogg", "if the heard interval has a small or a large distance between the notes."},  // 235
    {"TuvkoNowItIsYourTurn3.ogg", "Now it is your turn."},  // 236
    {"TuvkoYouProbablySolvedTheExercises.ogg", "You probably solved the exercises by listening only for the second note,"},  // 237
    {"TuvkoAndDecidedIfTheSecondNoteWas.ogg", "and decided, if the second note was a high note then the interval must be in the box for the large pitch distances."},  // 238
    {"TuvkoThatIsTryingToSolveTheProblemW.ogg", "That is trying to solve the problem with absolute pitch recognition."},  // 239
    {"TuvkoThatIsOkayIfYouHaveAbsolute.ogg", "That is okay if you have absolute pitch."},  // 240
    {"TuvkoHoweverItIsNotTheRightWay.ogg", "However, it is not the right way."},  // 241
    {"TuvkoYouReallyShouldLearnToListenF.ogg", "You really should learn to listen for the ratio of the two pitches."},  // 242
    {"TuvkoThatIsYouShouldTryToKeep.ogg", "That is, you should try to keep the sound of the first note in your mind,"},  // 243
    {"TuvkoAndWhenTheSecondNoteIsPlayed.ogg", "and when the second note is played listen for the new sound,"},  // 244
    {"TuvkoThatGetsCreatedThroughTheInteractions.ogg", "that gets created through the interaction of the two pitches."},  // 245
    {"TuvkoTheBestWayIsOfCourseWhen.ogg", "The best way is of course, when you hum the first note during the play of the second note."},  // 246
    {"TuvkoInThisWayYouCanPhysicallyHearThe.ogg", "In this way you can physically hear the ratio between the two frequencies."},  // 247
    {"TuvkoInTheExercisesTheStartingNote.ogg", "In the exercises the starting note will be random, not always C."},  // 248
    {"TuvkoTheFrequencyRatiosBetween.ogg", "The frequency ratios between the two pitches - regardless of the first note -"},  // 249
    {"TuvkoWillRevealTheNumberOf.ogg", "will reveal the number of half-steps between them."},  // 250
    {"TuvkoEverythingLiesInTheChange.ogg", "Everything lies in the change from one moment to the next."},  // 251
    {"TuvkoWhenThereIsNoChangeWe.ogg", "When there is no change, we will lose interest in the subject"},  // 252
    {"TuvkoUntilItIsCompletelyFilteredOut.ogg", "until it is completely filtered out and recognized no more by the brain."},  // 253
    {"TuvkoThereforeChangeOfFrequencies.ogg", "Therefore change of frequencies will get our brain's attention."},  // 254
    {"TuvkoTheBrainWillTryToCaptureTheChange.ogg", "The brain will try to capture the change. One way is to merge the new sound with the old sound."},  // 255
    {"TuvkoThatIsProducingInteractions.ogg", "That is, producing interactions or ratios between the two sounds."},  // 256
    {"TuvkoDifferencesTellTheBrainWhatHas.ogg", "Differences tell the brain what has changed to the current situation."},  // 257
    {"TuvkoThisRelativeChangeIsWhatWeAre.ogg", "This relative change is what we are looking for,"},  // 258
    {"TuvkoNotTheAbsoluteSituation.ogg", "not the absolute situation."},  // 259
    {"TuvkoIfWeCanExtractTheChangeAs.ogg", "If we can extract the change as ratios, then we can build and expand on known patterns"},  // 260
    {"TuvkoByApplyingTheseDifferentiating.ogg", "by applying these differentiating traits to any starting situation."},  // 261
    {"TuvkoIfYouAreABeginnerThenIfYouThought.ogg", "If you are a beginner, then, if you thought that learning intervals with harmonic intervals is easier,"},  // 262
    {"TuvkoSinceYouCanHearTheRatiosAnd.ogg", "- since you can hear the ratios and don't have to build the interactions yourself - then you are mistaken."},  // 263
    {"TuvkoBecauseAsABeginnerYouAreMissing.ogg", "Because - as a beginner - you are missing the references."},  // 264
    {"TuvkoToLearnToListenForTheDifferebces.ogg", "To learn to listen for the differences, it is better to go actively through the process"},  // 265
    {"TuvkoOfBuildingTheInteractions.ogg", "of building the interactions."},  // 266
    {"TuvkoThereforeWeWillStartIntervalLearning.ogg", "Therefore, we will start our interval learning with melodic intervals."},  // 267
    {"TuvkoYesThisForcesYouToBuildThe.ogg", "Yes, this forces you to build the interactions yourself."},  // 268
    {"TuvkoHoweverItIsEasierToRemember.ogg", "However it is easier to remember and build a reference with consecutively played single notes"},  // 269
    {"TuvkoThanWithSimultaneouslyPlayed.ogg", "than with simultaneously played notes."},  // 270
    {"TuvkoButRememberAsDorvelian.ogg", "On the other hand, remember what Dorvelian said: Even the longest song begins with one note. It may be better to start slowly."},  // 271
    {"TuvkoInTheNextLessonWeWillIntroduceYou.ogg", "In the next lesson we will introduce you to our interval learning method: The Interval Overtone Method."},  // 272
    {"TuvkoYouWillBeGuidedFromSimpleMelodic.ogg", "You will be guided from simple melodic intervals, through listening to harmonic intervals, to compound harmonic intervals."},  // 273
    {"TuvkoFirstOne.wav", "One"},  // 274
    {"TuvkoFirstTwo.wav", "Two"},  // 275
};

}  // namespace

// Each clip's limits from the rows of the pages that play it: a clip that
// more than one row plays gets the shortest. The ding-dong of the exercise's
// feedback plays on no narrated page.
const std::array<NarrationClip, kNarrationCount> narrationClips = [] {
    std::array<NarrationClip, kNarrationCount> clips{};
    for (std::size_t i = 0; i < clips.size(); ++i) {
        clips[i].fileName = kNarrationLines[i].fileName;
        clips[i].words = kNarrationLines[i].words;
        clips[i].lastFrame = -1;
    }
    std::array<NarratedScript, std::size(kNarratedTopics)> pages{};
    for (std::size_t p = 0; p < pages.size(); ++p) pages[p] = pageScript(kNarratedTopics[p]);
    fitClipsToScript(clips, pages, nullptr);
    return clips;
}();

const NarrationClip& narrationClip(int32_t number) {
    return narrationClips[static_cast<std::size_t>(number - 1)];
}

}  // namespace vm::intervals_intro
