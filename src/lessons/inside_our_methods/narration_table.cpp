/*
 * Holds the lesson's spoken and sounded clips as one constant table and looks up a clip by its
 * narration number. A row's position is its number, with the first row being narration 1, so a row
 * inserted or removed in the middle renumbers each one after it; the trailing numbers are only
 * comments and do not keep the order. Each row gives the file name with its extension, the
 * caption, and the first and last frame, both included. The lesson's media object takes this same
 * table for its narration, so rows, numbers and sound slots have to stay in step.
 */
#include "lessons/inside_our_methods/narration_table.h"

namespace vm::inside_our_methods {

// The clips' files, the words the teacher says (none for a sound) and the
// frames of the shortest row that plays each. "Hmmm" is loaded but never
// played; the mouse click has the six frames up to the next row's cue; the
// cheer is the teacher's own.
const std::array<NarrationClip, kNarrationCount> narrationClips{{
    {"TuvkoDingDong.ogg", "", 26301, 26340},  // 1
    {"TuvkoMouseClick.ogg", "", 15150, 15155},  // 2
    {"TuvkoYupeSound.ogg", "Yippee!", 25540, 25579},  // 3
    {"TuvkoHmmm.ogg", "", 0, -1},  // 4
    {"TuvkoTryAgainAppleVoice.ogg", "Try again!", 27768, 27807},  // 5
    {"SilentNightC4.ogg", "", 2753, 2832},  // 6
    {"TuvkoPerfectUnison.ogg", "Perfect Unison", 41328, 41349},  // 7
    {"TuvkoMajorSecond.ogg", "Major Second", 41700, 41721},  // 8
    {"TuvkoMajorThird.ogg", "Major Third", 41576, 41597},  // 9
    {"TuvkoPerfectFourth.ogg", "Perfect Fourth", 41514, 41535},  // 10
    {"TuvkoPerfectFifth.ogg", "Perfect Fifth", 41452, 41473},  // 11
    {"TuvkoMajorSixth.ogg", "Major Sixth", 41638, 41659},  // 12
    {"TuvkoMajorSeventh.ogg", "Major Seventh", 41762, 41783},  // 13
    {"TuvkoPerfectOctave.ogg", "Perfect Octave", 41390, 41411},  // 14
    {"TuvkoIfYouCouldRecognizeThis.ogg", "If you recognized this sung pitch", 71, 118},  // 15
    {"TuvkoTheNoteA.ogg", "the note A,", 152, 179},  // 16
    {"TuvkoYouProbablyHave.ogg", "you probably have absolute pitch.", 180, 234},  // 17
    {"TuvkoIfYouCouldNotRecognize.ogg", "If you could not recognize the pitch,", 235, 287},  // 18
    {"TuvkoItMayBeBecause.ogg", "it may be, because you lack the necessary education and training.", 288, 387},  // 19
    {"TuvkoYouProbablyHeardTheSentence.ogg", "You have probably heard the idea that absolute pitch is a genetic trait that cannot be learned.", 388, 508},  // 20
    {"TuvkoOrOthersClaim.ogg", "Or the other claim that absolute pitch can only be acquired by people who have musical training by the age of 5.", 509, 658},  // 21
    {"TuvkoPsychologistMerrowin.ogg", "Psychologist Merrowin, of a university, relates perfect pitch to speech, and speech acquisition.", 659, 841},  // 22
    {"TuvkoLetsTakeTheLatter.ogg", "Let's take the latter a step further, and compare obtaining perfect pitch to acquiring a foreign language.", 842, 988},  // 23
    {"TuvkoFirstWeSeeThat.ogg", "First, we see that there is no innate word for \"mama\" - usually the first word a child speaks.", 989, 1128},  // 24
    {"TuvkoTheTermMamma.ogg", "The word mama is built from speech sounds that are easiest to produce.", 1129, 1227},  // 25
    {"TuvkoButTheRepresentation.ogg", "But its formal representation in English is \"mother\".", 1228, 1305},  // 26
    {"TuvkoInGermanForExample.ogg", "In German, for example, the formal representation is \"Mutter\".", 1306, 1422},  // 27
    {"TuvkoThisTellsUsThat.ogg", "Thus, formal words of a language must be learned at a later stage of child development.", 1423, 1557},  // 28
    {"TuvkoNowTheSameIsTrue.ogg", "Now, the same is true for relating pitches to their note names:", 1558, 1659},  // 29
    {"TuvkoTheDivisionOfTheOctave.ogg", "The division of the octave,", 1660, 1696},  // 30
    {"TuvkoInto12Equally.ogg", "into 12 equally distant half steps, is a theoretical concept that lets us talk about these notes.", 1697, 1849},  // 31
    {"TuvkoTherforeThisPitchAlphabet.ogg", "Therefore, this pitch-alphabet has to be learned similarly to the acquisition of a word-alphabet.", 1850, 1998},  // 32
    {"TuvkoSecondTheBiggestPart.ogg", "Second, the biggest part of our native language vocabulary,", 1999, 2087},  // 33
    {"TuvkoWeAcquireDuring.ogg", "we acquire during childhood,", 2088, 2127},  // 34
    {"TuvkoSeeminglyWithout.ogg", "seemingly without effort or active learning.", 2128, 2198},  // 35
    {"TuvkoTheSameThingIsProbably.ogg", "The same is probably true for the acquisition of the pitch vocabulary.", 2199, 2302},  // 36
    {"TuvkoHoweverSinceWeDoNotUse.ogg", "However, since we do not use pitch memory intensively,", 2303, 2394},  // 37
    {"TuvkoAndThereIsNoMerit.ogg", "and no value is given to having absolute pitch during childhood,", 2395, 2488},  // 38
    {"TuvkoWeDoNotDevelopPitch.ogg", "we neglect to develop pitch associations and instead acquire relative pitch skills.", 2489, 2620},  // 39
    {"TuvkoMostOfYouWillRecognize.ogg", "Most of you will recognize the melody of \"Silent Night\", regardless of what key it's played in.", 2621, 2752},  // 40
    {"TuvkoThatProvesThatRelative.ogg", "This proves that relative pitch is acquired because the brain considers it more useful than absolute pitch.", 2833, 2975},  // 41
    {"TuvkoNowThatDoesNotMean.ogg", "Now, this does not mean that the pitch vocabulary cannot be acquired after early childhood.", 2976, 3106},  // 42
    {"TuvkoItIsJustThatRelative.ogg", "It is just that relative pitch is in the way, as an obstacle to that goal.", 3107, 3219},  // 43
    {"TuvkoSinceOurBrainWillTry.ogg", "Our brain will try to solve questions about pitch using relative pitch skills.", 3220, 3337},  // 44
    {"TuvkoSimilarlyTheSameIsTrue.ogg", "Similarly, we experience a priority for our native tongue when learning a foreign language.", 3449, 3580},  // 45
    {"TuvkoTheLaterWeTryTo.ogg", "The later we try to learn a foreign language, the more difficult it will be to abandon the learned patterns from our native tongue.", 3581, 3744},  // 46
    {"TuvkoInAWayWeHaveTo.ogg", "So, we must abandon our strong associations between objects and their native word representation.", 3745, 3891},  // 47
    {"TuvkoInsteadWeHaveTo.ogg", "When learning a foreign word for an object, instead of abandoning our native word, we have to intake a new foreign word representation for that object.", 3892, 4090},  // 48
    {"TuvkoLexarboShows.ogg", "A neutral word-association web site shows us the following associations to the word \"house\":", 4116, 4230},  // 49
    {"TuvkoToAllowAForeignWord.ogg", "To allow a foreign word to represent an object is difficult, because the older we get the more relations to this object we acquire, all connected to the native word.", 4231, 4463},  // 50
    {"TuvkoAllTheExperiences.ogg", "All the experiences we had with a particular object have built our understanding of that object.", 4464, 4586},  // 51
    {"TuvkoToReprogramAndAccept.ogg", "To reprogram our brains to accept all these connections for a new foreign word cannot be done directly.", 4587, 4729},  // 52
    {"TuvkoTheExperiencesWeHad.ogg", "The experiences we had will always be connected to this first native word assignment, since there was no other connection at that time.", 4730, 4911},  // 53
    {"TuvkoSoIfWeHaveToIdentify.ogg", "So, if we have to identify something, we will always first hear the descriptive words with the most intense connections,", 4912, 5076},  // 54
    {"TuvkoOrWhatTheBrainThinks.ogg", "- or what the brain thinks are the most relevant connections: the words of our native language.", 5077, 5200},  // 55
    {"TuvkoThusUntilThisReprogramming.ogg", "Thus, until this reprogramming has taken place, we have to use a bridge.", 5201, 5326},  // 56
    {"TuvkoHoweverTheMoreIntense.ogg", "However, the more intensely we use a foreign word, the more associations and thus relevance this new foreign word will take on.", 5327, 5509},  // 57
    {"TuvkoIfWeLiveInTheForeign.ogg", "If we are living in a foreign country, the language spoken there may become the one in which we think of things.", 5510, 5647},  // 58
    {"TuvkoAndThusMayBecome.ogg", "Thus the newly acquired language may become more relevant in our life than our native tongue.", 5648, 5767},  // 59
    {"TuvkoThisSituationIsAlso.ogg", "This situation is also known as \"thinking in a foreign language\".", 5768, 5866},  // 60
    {"TuvkoForThePronounciationOf.ogg", "Third, for the pronunciation of words it is even more difficult to be accurate,", 5972, 6088},  // 61
    {"TuvkoSinceTheControlOfOurVocal.ogg", "since the control of our vocal cord muscles stops developing after we have mastered our native language.", 6089, 6228},  // 62
    {"TuvkoOrAtLeastItIsVeryHard.ogg", "Or, at least, it is very hard to train your vocal cords without appropriate feedback to guide such efforts.", 6229, 6396},  // 63
    {"TuvkoTherforeItMaySeem.ogg", "Therefore, it may seem nearly impossible to regain the ability to identify pitches, because the relative pitch characteristics,", 6397, 6574},  // 64
    {"TuvkoThatArePresentIn.ogg", "- present in all songs and musical activities -,", 6575, 6643},  // 65
    {"TuvkoWillTakePrecedence.ogg", "will take precedence over absolute pitch detection skills.", 6644, 6743},  // 66
    {"TuvkoNowWeKnowThat.ogg", "Now, we know that we are capable of learning a foreign language.", 6744, 6840},  // 67
    {"TuvkoWeAlsoKnowThat.ogg", "We also know that it may take many years of daily practice and use to acquire a foreign language.", 6841, 6976},  // 68
    {"TuvkoToPerfectSuchASkill.ogg", "To perfect such a skill, we have to listen to native speakers, and actively use the language for quite some time.", 6977, 7154},  // 69
    {"TuvkoUsuallyYouCannot.ogg", "Usually, in respect of language comprehension, you cannot outrun a native speaker, who has acquired the language from day one.", 7155, 7342},  // 70
    {"TuvkoHoweverTheNativeLanguage.ogg", "The process of acquiring one's native language is a continuous, lifelong process.", 7343, 7466},  // 71
    {"TuvkoInThisWayAForeignerThat.ogg", "However, a foreigner who adapts a foreign language can outperform a native speaker who cares little about his language.", 7467, 7630},  // 72
    {"TuvkoEGDoesNotCare.ogg", "For example, the native speaker may not care about spelling, correct grammar, or expanding the vocabulary.", 7631, 7798},  // 73
    {"TuvkoWhatDoesThisMeanForAcquiring.ogg", "So, what does this all mean for acquiring absolute pitch?", 7879, 7982},  // 74
    {"TuvkoWeThinkThatAbsolutePitch.ogg", "We think that absolute pitch can be learned like a foreign language.", 7983, 8075},  // 75
    {"TuvkoTheMainBarrierIs.ogg", "The main barrier is the time and effort needed, versus the gained ability.", 8076, 8180},  // 76
    {"TuvkoForExampleItWouldBeNice.ogg", "For example, it would be nice to speak Chinese perfectly.", 8181, 8279},  // 77
    {"TuvkoButHowManyOfUs.ogg", "But how many of us actually will start a year-long course for learning Chinese?", 8280, 8397},  // 78
    {"TuvkoHoweverTheMotivationTo.ogg", "Motivations to learn Chinese may be much stronger than those for acquiring absolute pitch.", 8398, 8531},  // 79
    {"TuvkoWithChinese.ogg", "For example, in learning Chinese, you have the possibility to enter the lucrative and expanding Chinese market.", 8532, 8699},  // 80
    {"TuvkoChancesThatYouCan.ogg", "Chances are higher that you can profit from language knowledge than if you learn the musical alphabet.", 8700, 8828},  // 81
    {"TuvkoEvenIfYouStop.ogg", "Even if you stop the Chinese course after a year, you are still able to use your knowledge to some degree.", 8829, 8975},  // 82
    {"TuvkoForAbsolutePitchThisIsOnly.ogg", "For absolute pitch this is only partially true. You might go along using relative pitch quite well.", 8976, 9118},  // 83
    {"TuvkoSinceThereAreBasicallyOnly.ogg", "Since there are basically only twelve notes that you must be able to recognize, your motivation will rapidly decrease, if you cannot see progress after a few days.", 9119, 9347},  // 84
    {"TuvkoSoPeopleAreSpending.ogg", "So, people are spending five or ten years of daily training to learn a foreign language, but almost no-one will spend such an amount to acquire absolute pitch.", 9348, 9571},  // 85
    {"TuvkoTheMainReasonWhyPeople.ogg", "Two primary reasons why people continue to learn a foreign language are: 1) motivation to reach a goal,", 9572, 9733},  // 86
    {"TuvkoAndSeeingProgress.ogg", "and 2) they see progress.", 9734, 9795},  // 87
    {"TuvkoYesYourVocabularyAnd.ogg", "Yes, your vocabulary and understanding of the foreign language grow noticeably over time.", 9796, 9936},  // 88
    {"TuvkoNowForToLearnAP.ogg", "Now, to learn absolute pitch, little seems in favor of the learning process:", 9937, 10060},  // 89
    {"TuvkoTheUsesForAbsolutePitch.ogg", "The uses for absolute pitch are rare, and real progress is not always obvious.", 10061, 10180},  // 90
    {"TuvkoHoweverInTheLatter.ogg", "However, in the latter point we can help you: by tracking your progress.", 10181, 10295},  // 91
    {"TuvkoAndForTheFirstPoint.ogg", "And, for the first point, we know a good reason to motivate you to acquire absolute pitch: orientation.", 10296, 10474},  // 92
    {"TuvkoLetUsCompareMusical.ogg", "Let's compare musical orientation with finding a location on a map.", 10475, 10576},  // 93
    {"TuvkoIfYouHaveOnlyRelative.ogg", "If you have only relative directions,", 10577, 10640},  // 94
    {"TuvkoForExampleAfter4Crossroads.ogg", "for example: after four blocks turn right,", 10641, 10723},  // 95
    {"TuvkoThenYouMightStillGet.ogg", "then you might get into trouble,", 10724, 10770},  // 96
    {"TuvkoIfTheThirdCrossroad.ogg", "if the third block turns out to have a very small intersection.", 10771, 10862},  // 97
    {"TuvkoDidThedirectionsCount.ogg", "Did the directions count this one as a block or not?", 10863, 10939},  // 98
    {"TuvkoAbsoluteOrientationPoints.ogg", "Absolute orientation points, such as a church, a railway crossing, a warehouse, or a street-name, will give you more confidence in directions and confirm that you are on the correct path.", 10940, 11222},  // 99
    {"TuvkoInMusicAbsolutePitchMeans.ogg", "In music, absolute pitch might be seen as the equivalent of \"you know where you stand\".", 11223, 11346},  // 100
    {"TuvkoThisIsEspeciallyImportant.ogg", "This is especially important for a cappella singing.", 11347, 11423},  // 101
    {"TuvkoLetUsAssumeYourRelativePitch.ogg", "Let's assume your relative pitch sense is always five cents flat.", 11424, 11514},  // 102
    {"TuvkoThenAfter20Notes.ogg", "So, after twenty notes", 11515, 11565},  // 103
    {"TuvkoYouWouldBe100.ogg", "you would be 100 cents flat, or a semitone off.", 11616, 11704},  // 104
    {"TuvkoIfYouAreNotOriented.ogg", "If you are not absolute pitch-oriented, you would not realize you are off a semitone.", 11705, 11830},  // 105
    {"TuvkoIfYouHaveAPToAPrecision.ogg", "If you have absolute pitch to a precision of twenty cents, then after five notes you would realize your deviation from the correct pitch.", 11831, 12016},  // 106
    {"TuvkoFortunatelyWeSeldomSing.ogg", "Fortunately, we seldom sing or play without accompaniment, so most often we synchronize with the accompaniment, and avoid drifting off key.", 12017, 12222},  // 107
    {"TuvkoSoOrientationIsNot.ogg", "So, orientation is not really a compelling reason to acquire absolute pitch.", 12223, 12350},  // 108
    {"TuvkoHoweverAGoodEarIs.ogg", "However, a good ear is still one of the most important skills for any musician.", 12391, 12507},  // 109
    {"TuvkoSoAcquiringAbsolutePitch.ogg", "So acquiring absolute pitch can be used", 12508, 12571},  // 110
    {"TuvkoToSetAsAMeasurable.ogg", "to set as a measurable goal for ear training.", 12572, 12643},  // 111
    {"TuvkoHoweverTheProgressShould.ogg", "However, the progress should be trackable.", 12644, 12714},  // 112
    {"TuvkoTappingInTheDark.ogg", "Searching around in the dark, not seeing the light at the end of the tunnel is frustrating,", 12715, 12831},  // 113
    {"TuvkoTherforeWeHaveIntroduced.ogg", "so we have introduced the following three methods:", 12832, 12906},  // 114
    {"TuvkoTheSingingFunnelProgress.ogg", "the Dererar Ezerar Method,", 12907, 12951},  // 115
    {"TuvkoTheOctaveAnchorPitchesProgress.ogg", "the Rerede Ruvavo Vurudez Method, and", 12952, 13020},  // 116
    {"TuvkoTheIntervalOvertoneProgression.ogg", "the Interval Overtone Method.", 13021, 13070},  // 117
    {"TuvkoTheFirstMethodTheSinging.ogg", "The first, the Dererar Ezerar Method is most important:", 13151, 13236},  // 118
    {"TuvkoSinceWeBelieveInAStrong.ogg", "We believe in a strong relationship, between memory,", 13237, 13320},  // 119
    {"TuvkoMuscleActivity.ogg", "muscle activity,", 13321, 13359},  // 120
    {"TuvkoAndImitation.ogg", "and imitation.", 13360, 13396},  // 121
    {"TuvkoThatIsYouHaveToUse.ogg", "In other words, you must use your vocal-cord muscle movements to capture sound characteristics.", 13397, 13539},  // 122
    {"TuvkoWeKnowThatYourVoiceIs.ogg", "We know that every voice is very personal.", 13540, 13599},  // 123
    {"TuvkoYouMayNotLikeThe.ogg", "You may not like the idea of presenting your voice to someone else for the purpose of getting feedback over a long time.", 13600, 13758},  // 124
    {"TuvkoAggravatingTheSituation.ogg", "Aggravating the situation will be that this person must have the ability to recognize pitch, therefore correct your performance relentlessly, which could prove distressing.", 13759, 13984},  // 125
    {"TuvkoFortunatelyTechnologyAllows.ogg", "Fortunately, technology allows us to give you feedback on your pitch performance without engaging a pitch-experienced person.", 13985, 14157},  // 126
    {"TuvkoInThisWayYouCanLearn.ogg", "So you can learn to control your vocal cord muscles at your own pace and free from interpersonal stress.", 14158, 14308},  // 127
    {"TuvkoYetThisAloneWill.ogg", "Yet, this alone may not give enough motivation to keep you going.", 14309, 14403},  // 128
    {"TuvkoItStillMightBe.ogg", "You still might say: I tried 10 times and failed to give a correct answer the other day.", 14404, 14532},  // 129
    {"TuvkoThisIsThePointWhereOur.ogg", "This is where our funnel method comes to your aid.", 14533, 14606},  // 130
    {"TuvkoTheFunnelAllowsYouIn.ogg", "From the beginning the funnel allows you to score, even if you are more than two whole tones off.", 14607, 14736},  // 131
    {"TuvkoDoNotUnderestimate.ogg", "Do not under-estimate this first step.", 14737, 14794},  // 132
    {"TuvkoThePointsAreNot.ogg", "The points are not just given for free, you still have to concentrate on the sound production process.", 14795, 14937},  // 133
    {"TuvkoInAdditionTheMethodStarts.ogg", "To introduce you, the method starts with only two notes.", 14938, 15028},  // 134
    {"TuvkoChooseNotesThatYouCan.ogg", "Choose notes that you can hum or sing comfortably,", 15029, 15101},  // 135
    {"TuvkoForExampleC3.ogg", "for example: C3", 15102, 15185},  // 136
    {"TuvkoAndD3.ogg", "and D3.", 15186, 15243},  // 137
    {"TuvkoInEachSubsequentLesson.ogg", "In each subsequent lesson we add additional notes for you to master.", 15244, 15341},  // 138
    {"TuvkoThatIsBeforeWeStart.ogg", "That is, before we start to narrow the tolerance,", 15342, 15429},  // 139
    {"TuvkoWeExpandOurVocabulary.ogg", "we expand our vocabulary to 3,", 15430, 15499},  // 140
    {"TuvkoWeExpandOurVocabulary12.ogg", "13,", 15553, 15583},  // 141
    {"TuvkoWeExpandOurVocabulary18.ogg", "and finally 18 notes.", 15584, 15642},  // 142
    {"TuvkoOnceYouHaveMasteredThis.ogg", "Once you have mastered this level, you start again with the first two notes.", 15643, 15755},  // 143
    {"TuvkoHoweverThisTimeTheAllowed.ogg", "However, this time the allowed tolerance is narrower.", 15756, 15837},  // 144
    {"TuvkoInThisWayTheTaaskTo.ogg", "In this way the task of producing, a certain pitch accurately, requires more attention.", 15838, 15973},  // 145
    {"TuvkoAtTheSameTimeYourListening.ogg", "At the same time your listening skills will improve:", 15974, 16048},  // 146
    {"TuvkoYourAbilityToDetermine.ogg", "your ability to determine the deviation from the target pitch will increase.", 16049, 16163},  // 147
    {"TuvkoFailuresWithTheNarrowewr.ogg", "Failures within the narrower bands will occur again.", 16164, 16245},  // 148
    {"TuvkoHoweverSinceWeTrack.ogg", "However, because we track your progress, you know that you were able to do it for a larger tolerance.", 16246, 16395},  // 149
    {"TuvkoGoBackAndVerify.ogg", "Go back and verify that indeed you made progress that has lasted.", 16396, 16486},  // 150
    {"TuvkoMaybeYouHaveToRepeat.ogg", "You might have to repeat the previous level again, but you will master it much faster.", 16487, 16609},  // 151
    {"TuvkoThereforeYouCanSay.ogg", "Therefore, you will admit that, at least partially, the sounds stick with you.", 16610, 16725},  // 152
    {"TuvkoPracticeWillEnsure.ogg", "Practice will ensure that you will fail less and less.", 16726, 16798},  // 153
    {"TuvkoOrInOtherWordsYouCanProduce.ogg", "So you will produce, and therefore recognize and remember, pitches to ever-better accuracy levels.", 16799, 16954},  // 154
    {"TuvkoHoweverDependingOnYourMusical.ogg", "However, depending on your musical background, it may still take a year, or more, of daily training,", 16955, 17110},  // 155
    {"TuvkoUntilYouHaveEnough.ogg", "until you have enough fine control of your vocal cord muscles,", 17111, 17195},  // 156
    {"TuvkoSoThatWithTheImagination.ogg", "so that with the imagination alone you can hear the sound with your \"inner ear\" to a desired precision of 50 cents.", 17196, 17353},  // 157
    {"TuvkoDisappoiontedAboutThe.ogg", "Are you disappointed about the time frame needed?", 17354, 17425},  // 158
    {"TuvkoRememberToLearnAForeign.ogg", "Remember, in learning a foreign language, - depending on your age and other language experience -, it may take even longer to acquire a basic language certificate.", 17426, 17646},  // 159
    {"TuvkoToAccelerateTheLearningProcess.ogg", "To accelerate the learning process we suggest that you use the Rerede Ruvavo Vurudez at the same time as the Dererar Ezerar method.", 17647, 17815},  // 160
    {"TuvkoTheOctaveAnchorPitchesMethodSupports.ogg", "The Rerede Ruvavo Vurudez method supports the Dererar Ezerar method in helping you, to orientate yourself better in the pitch realm.", 17896, 18073},  // 161
    {"TuvkoAnywayYourVoiceRange.ogg", "Anyway, your voice range will most likely not span four octaves.", 18074, 18180},  // 162
    {"TuvkoSoYouNeedAnotherMethod.ogg", "So you'll need another method for learning to recognize the pitches outside your vocal range.", 18181, 18305},  // 163
    {"TuvkoAsTheNameImplies.ogg", "As the name implies, in this method the characteristic of a particular note is presented in all octaves.", 18306, 18452},  // 164
    {"TuvkoFirstYouLearnToDistinguish.ogg", "First you learn to distinguish the Cs by Octave.", 18453, 18532},  // 165
    {"TuvkoSinceThereAreOnlyFiveNotes.ogg", "Since there are only five notes, - C2, C3, C4, C5 and C6 -, it should be fairly easy to distinguish them.", 18533, 18757},  // 166
    {"TuvkoThusGivingYouAnchorPitches.ogg", "Thus giving you anchor pitches an Octave apart.", 18758, 18828},  // 167
    {"TuvkoSoWhenYouAreAskedToIdentify.ogg", "So, when you are asked to identify the sound you hear,", 18829, 18915},  // 168
    {"TuvkoItShouldBeFairly.ogg", "it should be fairly simple for you to give the correct answer in the exercise.", 18916, 19025},  // 169
    {"TuvkoAndYouMayBeTempted.ogg", "You may be tempted to continue quickly,", 19106, 19169},  // 170
    {"TuvkoByMovingToTheNext.ogg", "on to the next lesson, where we add the Gs.", 19170, 19250},  // 171
    {"TuvkoAlasWeRecommend.ogg", "But we recommend going slowly. Take your time!", 19251, 19333},  // 172
    {"TuvkoForTheOrientationProcess.ogg", "For the orientation process it is more important that you learn to distinguish and recognize these five notes perfectly, than to encounter the land of endless possibilities.", 19334, 19583},  // 173
    {"TuvkoDontWorryIfYouRecognize.ogg", "Don't worry that you will recognize these five notes only in this exercise context.", 19584, 19708},  // 174
    {"TuvkoToGeneralizeTheSkill.ogg", "You can generalize the skill to other instruments later.", 19709, 19793},  // 175
    {"TuvkoTheIdeaIsToLearnIn.ogg", "In this setting, the idea is to learn to exclude wrong notes among a small set, and to identify the correct note.", 19794, 19965},  // 176
    {"TuvkoTheSettingWillNotThrow.ogg", "In this exercise we exclude other notes that don't belong to the set of five.", 19966, 20072},  // 177
    {"TuvkoSoYouKnowForSure.ogg", "So you will be certain that the note you're asked to identify belongs to the small set presented.", 20073, 20196},  // 178
    {"TuvkoTheMethodBuildsOn.ogg", "The method builds on expanding a solid knowledge base with similar characteristics.", 20197, 20310},  // 179
    {"TuvkoNotesAnOctaveApart.ogg", "Notes an octave apart have a strong relationship.", 20311, 20382},  // 180
    {"TuvkoThisApproachAssistsYou.ogg", "This approach assists you in building anchor pitches.", 20383, 20458},  // 181
    {"TuvkoTheMethodWillAddNew.ogg", "The method will add new notes very slowly, just one other category of sounds at a time to the sounds already learned.", 20459, 20625},  // 182
    {"TuvkoYouAreAdvisedToLearnToRecognize.ogg", "You are advised to learn to recognize these old and new notes within this limited context, until you can assign all the pitches consistently to their corresponding notes.", 20626, 20843},  // 183
    {"TuvkoWhenYouAreAble.ogg", "When you are able to distinguish all the Cs,", 20844, 20908},  // 184
    {"TuvkoTheMethodContinuesWith.ogg", "the method continues by adding all the Gs:", 20909, 20979},  // 185
    {"TuvkoThatIsG2G3G4andG5.ogg", "That is G2, G3, G4, and G5 (the notes in red).", 20980, 21123},  // 186
    {"TuvkoInTheExerciseSetting.ogg", "In this exercise you will easily recognize when a note with a different characteristic, - the G characteristic - is played, since it will sound different than the Cs you will have learned.", 21124, 21358},  // 187
    {"TuvkoSinceYouCanRelyOn.ogg", "Since you can rely on the new (unrecognizable) notes as Gs, it should not be too complicated to assign the G to the appropriate octave.", 21359, 21573},  // 188
    {"TuvkoEspeciallySinceYouAlreadyHave.ogg", "Especially because you will already have built an anchor of Cs in your \"inner ear\".", 21574, 21670},  // 189
    {"TuvkoIfWeTakeALookAtTheDistancesOfTheCs.ogg", "If we look at the distances between the notes in half steps,", 21736, 21817},  // 190
    {"TuvkoWeSeeThatTheCs.ogg", "we see that the Cs are 12 half steps apart.", 21818, 21899},  // 191
    {"TuvkoByAddingTheGs.ogg", "By adding the Gs, the distance that distinguishes the pitches", 21900, 21992},  // 192
    {"TuvkoDecreasesTo7.ogg", "decreases to 7 half steps between C and the G above it,", 21993, 22083},  // 193
    {"TuvkoRespectivelyTo5.ogg", "or 5 half steps between the G and the C above it.", 22084, 22165},  // 194
    {"TuvkoInsteadOfTheGsWeCould.ogg", "Instead of the Gs, we could have taken the note in the middle of the octave: the Tritone.", 22166, 22288},  // 195
    {"TuvkoTheTritoneSoundWouldBe.ogg", "The Tritone sound would be easier to distinguish from the C, or the interval between G and C, because its interval sound has less in common with the C octaves, or with the G and C interval.", 22289, 22560},  // 196
    {"TuvkoHoweverWeHaveOurReason.ogg", "However, we have our reasons for proceeding this way", 22561, 22636},  // 197
    {"TuvkoWeWillExplainTheBackground.ogg", "and explain them in our Interval Overtone method.", 22637, 22710},  // 198
    {"TuvkoAgainYouHeveToLearnTheGs.ogg", "So, first learn the Gs until you can differentiate and assign the Cs and Gs with 100 % accuracy.", 22711, 22873},  // 199
    {"TuvkoToBeSuccessfulWith.ogg", "To be successful with the exclusion method you are forced to deal intensively with the notes already learned, and the new notes.", 22874, 23048},  // 200
    {"TuvkoWhenYouAreReadyForTheNext.ogg", "When you are ready for the next step the method continues by adding the next strongest overtones: the Fs.", 23049, 23194},  // 201
    {"TuvkoNowThereAre13NotesTo.ogg", "Now there are 13 notes (with three tone characteristics) to choose from - and you will have to listen more carefully to distinguish the notes.", 23195, 23398},  // 202
    {"TuvkoButYouWillSeeThat.ogg", "But you will see that distinguishing all 13 is still achievable, within this exercise.", 23399, 23533},  // 203
    {"TuvkoIfYouMakeTooMany.ogg", "If you make too many errors, you may need to return to the previous level, with fewer notes, to refresh the pitches already learned.", 23534, 23726},  // 204
    {"TuvkoNowIfYouThinkThatItIs.ogg", "Now, if you think that it is not worth the effort, because you would never find yourself in such a setting as this exercise,", 23727, 23894},  // 205
    {"TuvkoTrustUsIfYouCanDistinguish.ogg", "trust us: if you can distinguish the notes in this exercise setting, you will be pleased to observe your progress:", 23895, 24055},  // 206
    {"TuvkoNoteByNote.ogg", "note by note.", 24056, 24095},  // 207
    {"TuvkoAndThatIsTheImportantPoint.ogg", "And that is an important point: you can track your progress.", 24096, 24182},  // 208
    {"TuvkoYouWillAlsoRealize.ogg", "You will also realize that the process of learning to differentiate pitches is needed in order to set out on the pitch recognition path.", 24183, 24359},  // 209
    {"TuvkoTheNextMethodTheIntervalOvertone.ogg", "The next method, the Interval Overtone Method, introduces you to learning relative pitch.", 24360, 24492},  // 210
    {"TuvkoIfIAskYouToName.ogg", "Can you name a song that begins with an ascending Perfect Fifth?", 24573, 24652},  // 211
    {"TuvkoDouYouKnowOne.ogg", "Do you know one?", 24733, 24769},  // 212
    {"TuvkoNoThenYouAreNot.ogg", "No? Then you can benefit greatly with ear training.", 24770, 24841},  // 213
    {"TuvkoYouReallyShouldStart.ogg", "You can start by learning the relationship of intervals in openings of songs.", 24867, 24969},  // 214
    {"TuvkoHereIsAListOfThe13.ogg", "Here is a list of the 13 simple ascending intervals with an associated song.", 25150, 25265},  // 215
    {"TuvkoNoteThereIsNoMusical.ogg", "Note: no musical experience is required to learn these relationships. They can be learned by rote and memorized.", 25266, 25438},  // 216
    {"TuvkoLetUsDoAShortTestThat.ogg", "Let's do a short test that contains only the Perfect and Major intervals.", 25439, 25539},  // 217
    {"TuvkoForTheTestWeRandomize.ogg", "For the test, we randomize the song list.", 25605, 25675},  // 218
    {"TuvkoNowItIsYourTurnIntervalSongMatch.ogg", "Now, it's your turn.", 26054, 26099},  // 219
    {"TuvkoWhichSongStartsWith.ogg", "Which song starts with a ...", 26100, 26140},  // 220
    {"TuvkoNoYourSelectionStarts.ogg", "No, your selection starts with a", 26381, 26420},  // 221
    {"TuvkoListenToTheStart.ogg", "Listen to the opening interval of your selected song:", 26480, 26553},  // 222
    {"TuvkoNowListenToTheStarting.ogg", "Now, listen to the opening interval we are looking for and try again.", 26654, 26752},  // 223
    {"TuvkoOnceYouHaveLearned.ogg", "Once you have learned the song openings on this list you can learn to recognize the songs from the melody alone.", 26973, 27112},  // 224
    {"TuvkoThatIsYouShouldRecognize.ogg", "So, you should recognize the melody without the words being sung.", 27113, 27210},  // 225
    {"TuvkoIfYouLikeTheSampleSongs.ogg", "If you like the sample songs for the intervals, it will not be difficult to recognize the melody.", 27211, 27347},  // 226
    {"TuvkoLetUsDoAMelody.ogg", "Let's do a melody recognition test.", 27348, 27401},  // 227
    {"TuvkoClickTheSong.ogg", "Click the song you hear!", 27442, 27481},  // 228
    {"TuvkoNoYouSelectedTheWrongSong.ogg", "No, you selected a different song.", 27702, 27767},  // 229
    {"TuvkoYouMustAnswerTheQuestionWithin.ogg", "You must answer the question within the given time.", 27702, 27767},  // 230
    {"TuvkoThisWasNotTooDifficult.ogg", "This was not too difficult.", 28028, 28074},  // 231
    {"TuvkoNowWeWillTakeAway.ogg", "Now we will remove the song names,", 28075, 28129},  // 232
    {"TuvkoAndReplaceThemWith.ogg", "and replace them with the opening interval name.", 28130, 28195},  // 233
    {"TuvkoClickTheAppropriatrStarting.ogg", "Click the appropriate interval name!", 28196, 28248},  // 234
    {"TuvkoLearningToRelateSong.ogg", "Learning to relate song names to intervals is a simple but effective way to acquire relative pitch.", 28795, 28932},  // 235
    {"TuvkoWeRecommendThatYouMake.ogg", "We recommend that you make yourself a list of your favorite songs.", 28933, 29022},  // 236
    {"TuvkoTheIntervalOvertoneMwthodGuides.ogg", "The Interval Overtone method guides you in the interval recognition process with", 29023, 29116},  // 237
    {"TuvkoIntervalStepByStep.ogg", "a step-by-step approach,", 29217, 29259},  // 238
    {"TuvkoSimilarToTheOctave.ogg", "similar to the Rerede Ruvavo Vurudez method.", 29260, 29326},  // 239
    {"TuvkoInsteadOfSingleNotes.ogg", "Instead of single notes the method presents you intervals.", 29367, 29454},  // 240
    {"TuvkoWeBelieveInLearningEasier.ogg", "We believe in learning by doing, and that memorizing is easier when practicing the concepts.", 29455, 29582},  // 241
    {"TuvkoSinceToRecognizeSomething.ogg", "To recognize something, you must first have a reference in mind.", 29583, 29673},  // 242
    {"TuvkoItISImportantThat.ogg", "Therefore, it is important that you build a retrievable association for each interval.", 29674, 29799},  // 243
    {"TuvkoUnfortunatelyTheHuman.ogg", "Unfortunately, the human voice is not constructed to sing two pitches at the same time.", 29800, 29932},  // 244
    {"TuvkoSoTheOnlyActivity.ogg", "So the only activity we can do is to memorize the sound of an interval,", 29933, 30031},  // 245
    {"TuvkoIsToSingOrHum.ogg", "and to sing or hum one note after another.", 30032, 30096},  // 246
    {"TuvkoTheOverwhelmingHints.ogg", "The overwhelming contents (lyrics, rhythm, etc.), and therefore abundant information a whole melody contains, make it easy to remember a song.", 30097, 30320},  // 247
    {"TuvkoSoWeOnlyNeed.ogg", "So we only need to return to the beginning of a song that starts with an associated interval,", 30321, 30439},  // 248
    {"TuvkoToBeAbleToHearTheIntervalIn.ogg", "to be able to hear the interval in our mind.", 30440, 30510},  // 249
    {"TuvkoOnceWeCanDoThisFairly.ogg", "Once we recognize a melodic interval fairly well and quickly, and on different starting notes,", 30651, 30780},  // 250
    {"TuvkoWeCanMeltThe.ogg", "we can meld the two starting pitches into one harmonic interval.", 30781, 30867},  // 251
    {"TuvkoItIsTheHarmonic.ogg", "It is the harmonic interval characteristic we want to learn to recognize.", 30948, 31058},  // 252
    {"TuvkoTheIntervalListeningSkill.ogg", "The interval listening skill is the ability to hear the frequency ratio of two pitches.", 31059, 31178},  // 253
    {"TuvkoThisFrequencyRatio.ogg", "This frequency ratio makes up the characteristic sound of an interval.", 31179, 31279},  // 254
    {"TuvkoThisFrequencyRatioStays.ogg", "This frequency ratio stays the same for a particular interval, independent of the absolute pitches of the involved notes.", 31280, 31451},  // 255
    {"TuvkoForExampleTheRatioOfAnOctave.ogg", "For example the ratio of an Octave is always 2.0.", 31452, 31652},  // 256
    {"TuvkoAgainWeUseALearningbox.ogg", "We use a Learning Box (see the video \"Learning Box Basics\") to learn to listen for specific interval characteristics.", 31653, 31819},  // 257
    {"TuvkoAsWithTheSingleNotes.ogg", "As with the single-note recognition process, we start with a simple repertoire of only two interval characteristics:", 31820, 31975},  // 258
    {"TuvkoTheOctaveAndTheUnison.ogg", "the Octave and the Unison.", 31976, 32019},  // 259
    {"TuvkoEvenSoTheOctaveAndThe.ogg", "Despite the fact that the Octave and the Unison share a strong relationship physically,", 32020, 32135},  // 260
    {"TuvkoAsTheOctaveIsTheFirst.ogg", "- as the octave is the first overtone -,", 32136, 32193},  // 261
    {"TuvkoItIsFairlyEasyTo.ogg", "it is fairly easy to distinguish the two intervals.", 32194, 32271},  // 262
    {"TuvkoInEffectTheUnison.ogg", "In effect, the Unison sounds like one pitch, not two different ones.", 32272, 32382},  // 263
    {"TuvkoThatFactShouldMake.ogg", "This should make it easy enough to distinguish the two interval characteristics.", 32383, 32491},  // 264
    {"TuvkoNowTheMethodBuildsOn.ogg", "Now the method builds on by adding new intervals to intervals already learned.", 32492, 32594},  // 265
    {"TuvkoToLearnToRecognizeTheNew.ogg", "To learn to recognize the new interval characteristic,", 32595, 32672},  // 266
    {"TuvkoWeUseTheApproachBy.ogg", "we use the approach by exclusion.", 32673, 32735},  // 267
    {"TuvkoThatTheExclusionMethodIs.ogg", "For the exclusion method to be effective, we must first learn to differentiate intervals with the most in common.", 33246, 33403},  // 268
    {"TuvkoThatIsBecauseInterval.ogg", "Because interval characteristics that have the most in common are the most difficult to differentiate, it's easier to learn the characteristics in the succession of their similarity.", 33404, 33625},  // 269
    {"TuvkoNowWhatDoWeMeanByMost.ogg", "Now, what do we mean by most in common?", 33729, 33802},  // 270
    {"TuvkoEveryNaturalSoundHas.ogg", "Every natural sound has overtones.", 33803, 33863},  // 271
    {"TuvkoAPurePitch.ogg", "A pure pitch", 33864, 33894},  // 272
    {"TuvkoWouldBeASinusWave.ogg", "A pure pitch is a sinus wave.", 33895, 33930},  // 273
    {"TuvkoItSoundsVeryDull.ogg", "It sounds very dull", 33971, 34014},  // 274
    {"TuvkoComparedToARealSound.ogg", "compared to a real sound.", 34015, 34059},  // 275
    {"TuvkoIfWeTakeAlookInTheFrequency.ogg", "If we take a look at the frequency domain, the spectrograms look like this:", 34100, 34210},  // 276
    {"TuvkoThePureSoundHas.ogg", "The pure sound has only one sharp peak, at 131 Hz.", 34211, 34320},  // 277
    {"TuvkoWherasTheFluteHas.ogg", "Whereas the flute has several additional small peaks.", 34321, 34395},  // 278
    {"TuvkoThesePeaksRepresent.ogg", "These peaks represent higher frequency pitches, called overtones.", 34396, 34503},  // 279
    {"TuvkoSinceRealInstrumentsProduce.ogg", "Since real instruments produce overtones, we can build intervals between any two overtones an instrument produces.", 34504, 34667},  // 280
    {"TuvkoForExampleTheIntervalFrom.ogg", "For example, the interval from the fundamental tone (or base sound) C3", 34668, 34787},  // 281
    {"TuvkoToItsFirstOwn.ogg", "to its first own overtone, C4,", 34788, 34853},  // 282
    {"TuvkoIsAPerfectOctave.ogg", "is a Perfect Octave.", 34854, 34896},  // 283
    {"TuvkoSinceTheIntensityOf.ogg", "Because the intensity of the overtones declines with the overtone number,", 34897, 34998},  // 284
    {"TuvkoTheOrderInWhich.ogg", "the order in which the overtones occur is important for the listening experience.", 34999, 35111},  // 285
    {"TuvkoWithEachOvertone.ogg", "With each overtone a new interval characteristic is revealed.", 35112, 35200},  // 286
    {"TuvkoSoLetUsGoThroughTheOccurance.ogg", "So let's go through the occurrence order of the overtones,", 35201, 35280},  // 287
    {"TuvkoAndTheirInherentHarmonic.ogg", "and their inherent harmonic intervals.", 35281, 35337},  // 288
    {"TuvkoToVisualizeTheOvertone.ogg", "To visualize the overtone series let's look at a string that vibrates with 131 Hz: the note C3.", 35448, 35625},  // 289
    {"TuvkoFirstWeHaveTheFundamental.ogg", "First, we have the fundamental tone with no overtones.", 35626, 35711},  // 290
    {"TuvkoWithOnlyOneTone.ogg", "With only one tone, on which we can build, we can build only Unisons.", 35752, 35865},  // 291
    {"TuvkoSinceThisIsATheoretical.ogg", "Because this is a theoretical overview of overtones, - to make the learning process smoother -,", 35866, 35991},  // 292
    {"TuvkoWeWillPostponeAuditory.ogg", "we will postpone auditory samples to the end, when we recap the intervals.", 35992, 36116},  // 293
    {"TuvkoPhysicallyTheMostSimple.ogg", "Physically the most simple wavelength change is accomplished by: halving the wavelength.", 36117, 36237},  // 294
    {"TuvkoSinceAStringHas.ogg", "Since a string has the freedom of form, the original string can (and will) also swing with the shorter wavelength.", 36238, 36397},  // 295
    {"TuvkoThusProducingTheFirst.ogg", "Thus it produces the first overtone: the note C4.", 36398, 36492},  // 296
    {"TuvkoThisLeadsToTheInterval.ogg", "This leads to the interval of a Perfect Octave.", 36493, 36564},  // 297
    {"TuvkoThatMeansAlmostEvery.ogg", "Further this means almost every sound will contain - as a strong overtone - an octave of its fundamental pitch.", 36565, 36731},  // 298
    {"TuvkoThereforeWithEveryPitchedSound.ogg", "Therefore, with every pitched sound, we will also hear the octave interval characteristic.", 36732, 36866},  // 299
    {"TuvkoTheNextSimpleWaveLengthChange.ogg", "The next simple wavelength change is to divide the wavelength into three parts.", 36867, 36976},  // 300
    {"TuvkoThisShorterString.ogg", "This shorter string swings at triple the speed of the original, and corresponds to the note G4.", 36977, 37122},  // 301
    {"TuvkoSoTheNextOvertone.ogg", "So, the next overtone each sound has, in addition to the Octave, is the Perfect Fifth.", 37123, 37264},  // 302
    {"TuvkoAndThereforeTheP5.ogg", "And therefore the Perfect Fifth interval characteristic.", 37265, 37343},  // 303
    {"TuvkoByDividingTheFundaBy4.ogg", "When we divide the fundamental wavelength by four,", 37344, 37419},  // 304
    {"TuvkoWeGetAnOctaveOf.ogg", "we get an octave of the octave, the note C5.", 37420, 37502},  // 305
    {"TuvkoWhichIsNotReally.ogg", "Which is not really of interest.", 37503, 37554},  // 306
    {"TuvkoHoweverSinceTheG4.ogg", "However, since the G4 already exists as an overtone,", 37555, 37649},  // 307
    {"TuvkoWeCanNowHear.ogg", "we can now hear the Perfect Fourth interval characteristic between G4 and C5.", 37650, 37776},  // 308
    {"TuvkoByDividingTheFundaBy5.ogg", "By dividing the fundamental wavelength by five,", 37777, 37854},  // 309
    {"TuvkoWeGetTheIntervalCharacteristicM3.ogg", "We get the interval characteristic between C5 and E5: a Major Third.", 37855, 37980},  // 310
    {"TuvkoIfWeTakeADeeper.ogg", "If we listen carefully to our interval overtone series, we can also hear the interval of a Major Sixth,", 37981, 38125},  // 311
    {"TuvkoBetweenG4AndE5.ogg", "between G4 and E5.", 38126, 38179},  // 312
    {"TuvkoNowWeThinkThatTheNext.ogg", "Now, we think that the next forthcoming overtones are already so weak, that combinations of intervals already revealed are more important,", 38260, 38445},  // 313
    {"TuvkoThanTheIntervalsThat.ogg", "than intervals revealed with the next very weak overtones.", 38446, 38532},  // 314
    {"TuvkoDontForgetThatAn.ogg", "Don't forget: an overtone also has its own overtones.", 38533, 38623},  // 315
    {"TuvkoTheseOvertoneSwingings.ogg", "These overtone vibrations support each other, since they fall into natural wavelength divisions.", 38624, 38769},  // 316
    {"TuvkoForExampleTheFirstP5.ogg", "For example:", 38770, 38801},  // 317
    {"TuvkoTheFirstP5Produced.ogg", "the first Perfect Fifth produced, the G4,", 38802, 38874},  // 318
    {"TuvkoHasItselfAnOvertone.ogg", "has itself an overtone of an octave.", 38875, 38935},  // 319
    {"TuvkoResultingInAG5.ogg", "Resulting in a G5.", 38936, 38986},  // 320
    {"TuvkoButTheFirstP5.ogg", "But the first Perfect Fifth also produces a Perfect Fifth as the second overtone of its own.", 38987, 39110},  // 321
    {"TuvkoResultingInAD6.ogg", "Resulting in a D6.", 39111, 39160},  // 322
    {"TuvkoSinceTheNoteC5.ogg", "Since the note C5", 39161, 39206},  // 323
    {"TuvkoHasAC6As.ogg", "has a C6 as its first overtone,", 39207, 39267},  // 324
    {"TuvkoWeCanHearAnIntervalOfAM2.ogg", "we can hear an interval of a Major Second: from C6", 39268, 39358},  // 325
    {"TuvkoToD6.ogg", "to D6.", 39359, 39400},  // 326
    {"TuvkoThusWeCanHearAM2.ogg", "Thus, we can hear a Major Second without going any further up in the overtone series than two overtones.", 39401, 39557},  // 327
    {"TuvkoThatIsWeCanConstructAM2.ogg", "So, we can construct a Major Second solely from Octaves and a Perfect Fifth.", 39558, 39679},  // 328
    {"TuvkoSoLetUsLookAtPossibleAdditive.ogg", "Let's look at possible additive combinations of the P5, P4 and M3:", 39680, 39807},  // 329
    {"TuvkoWeThinkThatTheIntensityOf.ogg", "We believe that the intensity of the combinations are not differentiated enough", 39808, 39908},  // 330
    {"TuvkoThatTheyWouldBeRelevant.ogg", "that the order in which we learn them is relevant.", 39909, 39980},  // 331
    {"TuvkoSoWeHaveChosenM2.ogg", "So, for symmetrical reasons, we have chosen to learn the Major Second as the next interval;", 39981, 40123},  // 332
    {"TuvkoOrBuildingANetBy.ogg", "Or, if you want to mend a net, stuff the largest gap first: in this case, the gap between C and E.", 40124, 40288},  // 333
    {"TuvkoFinallyWeStuffTheNextLarge.ogg", "Finally, we stuff the next largest gap in the scale, - between A and C -, with the Major Seventh.", 40289, 40453},  // 334
    {"TuvkoIfWeAlsoAllowSubtraction.ogg", "If we use subtractions, we can construct all minor intervals.", 40454, 40559},  // 335
    {"TuvkoButWeWillNotGetATritone.ogg", "But we will not get a Tritone without using at least a combination with three", 40560, 40660},  // 336
    {"TuvkoOfOurBasicIntervals.ogg", "of our four basic intervals: P1, P5, P4 and M3.", 40661, 40805},  // 337
    {"TuvkoWeDidNotChooseAMinorInterval.ogg", "We continue with minor intervals. But we do not propose a specific minor interval as the next interval to learn,", 40806, 40960},  // 338
    {"TuvkoSinceTheyNowAllFit.ogg", "because now the remaining intervals fit between a pair that are familiar.", 40961, 41057},  // 339
    {"TuvkoInThisWayThePerfectAndMajor.ogg", "So the Perfect and Major intervals land on an orientation grid showing us where to place the minor and tritone intervals.", 41058, 41228},  // 340
    {"TuvkoLetUsRecapTheOrder.ogg", "Let's recap the order of the intervals for this method's learning process:", 41229, 41327},  // 341
    {"TuvkoNowForTheMinor.ogg", "Now, for the minor intervals the order in which we go about learning them is no longer relevant,", 41824, 41951},  // 342
    {"TuvkoSinceWeLearnThemByFitting.ogg", "because we learn them by fitting them on a grid between known interval characteristics.", 41952, 42061},  // 343
    {"TuvkoThatIsWeLearnToDetect.ogg", "Thus, we learn to detect the characteristic ratios of these intervals by fitting the sounded ratio between known ratios.", 42062, 42239},  // 344
    {"TuvkoToEmphasizeThatTheOrder.ogg", "We emphasize the order in which you learn the notes (or intervals) as more important than the speed with which you progress,", 42346, 42492},  // 345
    {"TuvkoWeVisualizeTheRelationship.ogg", "by visualizing the relationship between the interval characteristics and the learning order.", 42493, 42614},  // 346
    {"TuvkoLetUsIntroduceSymbols.ogg", "Let's introduce symbols for the interval sounds by connecting their points to a circle.", 42615, 42734},  // 347
    {"TuvkoEachNewOvertone.ogg", "Each new overtone in the interval overtone series will be displayed with an additional point.", 42735, 42863},  // 348
    {"TuvkoSoWeStartWithAnEmpty.ogg", "So, beginning with an empty circle for the fundamental or unison,", 42864, 42964},  // 349
    {"TuvkoTheFirstOvertoneInThe.ogg", "the first overtone in the overtone series - the Octave - gets an additional point and thus consists of two points.", 42965, 43127},  // 350
    {"TuvkoByAddingPoints.ogg", "By adding points, we get the following symbols for our selected order of intervals:", 43128, 43250},  // 351
    {"TuvkoSymbolAndSoOn.ogg", "and so on.", 43338, 43375},  // 352
    {"TuvkoNowVisuallyIt.ogg", "Now visually the symbol of the Tritone", 43376, 43438},  // 353
    {"TuvkoHasMoreResemblance.ogg", "has more resemblance to the unison", 43439, 43491},  // 354
    {"TuvkoThanTheOctave.ogg", "than the octave.", 43492, 43527},  // 355
    {"TuvkoButAudirorially.ogg", "But auditorily, the contrary is true.", 43528, 43597},  // 356
    {"TuvkoSinceTheP8Is.ogg", "Since the octave is the first natural overtone, the perfect octave shares the most sound characteristics with the unison.", 43598, 43764},  // 357
    {"TuvkoThereforeForAVisual.ogg", "Therefore, for a visual expression of the difficulty of distinguishing these sounds,", 43765, 43881},  // 358
    {"TuvkoWeHaveToReverseTheSymbols.ogg", "we must reverse the symbols.", 43882, 43927},  // 359
    {"TuvkoInThisWayWeCanShow.ogg", "In this way we can show why it's better to listen for interval characteristics one by one,", 43988, 44108},  // 360
    {"TuvkoAndWhyWeWant.ogg", "and why it's better to learn the most similar interval distinctions or those that are most difficult to differentiate first.", 44109, 44269},  // 361
    {"TuvkoSinceTheOvertonesCome.ogg", "Since the overtones are naturally, in a specific intensity-order, and always simultaneously present,", 44270, 44424},  // 362
    {"TuvkoWeHaveToAddThePrevious.ogg", "we will also listen to the previous interval characteristics in addition to the characteristic we are just learning about.", 44425, 44588},  // 363
    {"TuvkoSoFirstWeHaveTheFundamental.ogg", "So, first we have to add the fundamental to all characteristics.", 44589, 44700},  // 364
    {"TuvkoThenEveryCharacteristic.ogg", "Then every characteristic after the Octave characteristic will also contain the Octave characteristic.", 44701, 44841},  // 365
    {"TuvkoTheSameIsTrueForP5.ogg", "The same is true for the Perfect Fifth characteristic,", 44842, 44923},  // 366
    {"TuvkoAndSoOnIntervalOverlay.ogg", "and so on.", 44924, 44951},  // 367
    {"TuvkoTheTritoneIntervalContains.ogg", "All other overtone intervals characteristics are present in the Tritone.", 45012, 45115},  // 368
    {"TuvkoWhileItIsTrueThatItIsEasier.ogg", "While it is true that it is easier to distinguish a Tritone", 45116, 45198},  // 369
    {"TuvkoFromAnOctaveOrUnison.ogg", "from an Octave or Unison,", 45199, 45242},  // 370
    {"TuvkoThanAP5FromAP8.ogg", "than a Perfect Fifth", 45243, 45282},  // 371
    {"TuvkoItDoesNotMakeSenseToLearnThe.ogg", "it makes no sense to learn the Tritone first,", 45331, 45400},  // 372
    {"TuvkoSinceInOurSystematic.ogg", "because in our systematic learning approach,", 45401, 45465},  // 373
    {"TuvkoWeWantTolearn.ogg", "we want to learn the characteristics one by one.", 45466, 45544},  // 374
    {"TuvkoItIsMuchSimplerToDifferentiate.ogg", "It is much simpler to differentiate between only two interval symbols,", 45545, 45645},  // 375
    {"TuvkoAndThereforeItIsEasierToLearn.ogg", "therefore easier to learn the interval specific characteristic in a step-by-step approach,", 45646, 45768},  // 376
    {"TuvkoThanToExtractASpecific.ogg", "than to extract a specific interval characteristic from complex sounds, accompanied by other interval characteristics.", 45769, 45941},  // 377
    {"TuvkoItIsDifficultToConcentrate.ogg", "Or in other words, it is difficult to concentrate on a single interval characteristic if you have many competing interval characteristics.", 45942, 46127},  // 378
    {"TuvkoInOurMethodYouLearn.ogg", "Using our method you learn to grasp interval specific characteristics as they appear naturally, with decreasing intensity,", 46128, 46298},  // 379
    {"TuvkoAndNotTheInterval.ogg", "not the interval itself - with its entire harmonics.", 46299, 46389},  // 380
    {"TuvkoThatIsWeWantToLearnToHear.ogg", "So, if you want to learn to hear the Perfect Fifth,", 46390, 46476},  // 381
    {"TuvkoWeWantToIsolateTheP5.ogg", "you should isolate the Perfect Fifth characteristic as much as possible", 46477, 46571},  // 382
    {"TuvkoFromOtherCharacteristics.ogg", "from other characteristics that are also present.", 46572, 46652},  // 383
    {"TuvkoIfWeKnowTheIntervalCharacteristic.ogg", "If you know the interval characteristics that come before that of the Perfect Fifth,", 46653, 46757},  // 384
    {"TuvkoThenWeCanConcentrate.ogg", "then you can focus on learning the new Perfect Fifth characteristic, by listening to a standard harmonic Perfect Fifth until you have fully grasped the difference between the previous interval characteristics and the new Perfect Fifth characteristic.", 46758, 47068},  // 385
    {"TuvkoThusEachCharacteristic.ogg", "Thus each interval you learn should contain as few other interval characteristics as possible.", 47069, 47193},  // 386
    {"TuvkoAHarmonicallyPlayedTT.ogg", "A Tritone played harmonically supports all interval characteristics.", 47194, 47294},  // 387
    {"TuvkoWhereasAHarmonically.ogg", "Whereas a Perfect Fifth played harmonically, - alongside the main characteristic of a Perfect Fifth -, will emphasize only the Unison and Perfect Octave interval characteristic.", 47295, 47533},  // 388
    {"TuvkoByAddingOnlyOne.ogg", "By adding only one new characteristic at a time, - the one occurring naturally within the overtone series -", 47534, 47675},  // 389
    {"TuvkoWeLearnToSeparateThese.ogg", "you learn to separate interval characteristics from each other.", 47676, 47769},  // 390
    {"TuvkoBeacauseWithTheExclusion.ogg", "To come to a conclusion with the exclusion method, you must consult the familiarized interval characteristics intensively,", 47770, 47938},  // 391
    {"TuvkoWeDeepenTheRelationship.ogg", "hence you deepen the relationship between the intervals along the intensity of the overtones.", 47939, 48073},  // 392
    {"TuvkoUnfortunatelyYouHaveToBePatient.ogg", "Unfortunately, one must be patient and make sure not to progress too fast.", 48074, 48187},  // 393
    {"TuvkoTheExclusionMethodOnlyWorks.ogg", "The exclusion method only works if you can depend on familiarized material.", 48193, 48306},  // 394
    {"TuvkoThatDoesNotMeanThat.ogg", "However, that doesn't mean that you should avoid practicing with other methods in parallel.", 48307, 48433},  // 395
    {"TuvkoButWhenDoingExercises.ogg", "But, when doing exercises with our Rerede Ruvavo Vurudez or Interval Overtone methods, please do not skip forward until you have reached a satisfactory level of confidence.", 48434, 48679},  // 396
    {"TuvkoItIsLikeBuilding.ogg", "It is like building a tower: most of the work and time goes into building the foundation.", 48680, 48802},  // 397
    {"TuvkoHoweverIfYouCanTrust.ogg", "And, if you trust the underlying foundation, you can feel free to move on to the next levels securely.", 48803, 48966},  // 398
    {"TuvkoImportantNeverStartADay.ogg", "Important: We recommend you never start a day with a new lesson!", 48967, 49061},  // 399
    {"TuvkoAlwaysDoAWarmup.ogg", "Instead, always do a warm-up with the last successful lesson.", 49062, 49156},  // 400
    {"TuvkoAndOnlyContinueWhen.ogg", "And continue with the next lesson once you have demonstrated mastery in the previous level again.", 49157, 49299},  // 401
    {"TuvkoFromTheFourthOvertone.ogg", "From the fourth overtone, which reveals the Major Third interval characteristic, and on, we must listen carefully, almost straining our ears.", 49300, 49502},  // 402
    {"TuvkoSinceThereIsNoNew.ogg", "Because no new overtone is needed to build the Major Sixth, its characteristic is equally present when we learn the Major Third.", 49503, 49680},  // 403
    {"TuvkoHoweverSinceWeHaveNow.ogg", "However, because at this point, you are familiar with the basic repertoire of characteristics, you can begin to combine them, and start recognizing intervals this way.", 49681, 49916},  // 404
    {"TuvkoThisStepByStepApproach.ogg", "The step-by-step approach makes the identification process easier, because you rely on the newly learned characteristic, which is unique from those already learned.", 49917, 50147},  // 405
    {"TuvkoARemarkAboutSingle.ogg", "A remark about single tone recognition:", 50148, 50207},  // 406
    {"TuvkoSinceEverySound.ogg", "Because every sound has the same relative overtones, no apparent order exists between single note-sounds.", 50208, 50363},  // 407
    {"TuvkoHoweverTheOctaveAnchorPitchesMethodUses.ogg", "However, the Rerede Ruvavo Vurudez method uses these landmark pitches", 50364, 50483},  // 408
    {"TuvkoThatIsWeExpandOur.ogg", "as we expand our repertoire relative to them.", 50484, 50559},  // 409
    {"TuvkoThusWeHaveAgain.ogg", "Thus, again, we have an order to the starting anchor pitches.", 50560, 50673},  // 410
    {"TuvkoTheSingingFunnelMethodUses.ogg", "The Dererar Ezerar method uses muscle activity to learn to memorize a sound.", 50674, 50790},  // 411
    {"TuvkoSinceSmallMuscleMovements.ogg", "Since small muscle movements are easier to execute,", 50791, 50871},  // 412
    {"TuvkoYouShouldNotStart.ogg", "you should avoid starting with sounds an octave apart,", 50872, 50942},  // 413
    {"TuvkoSinceTheOvertoneSeries.ogg", "because the overtone series is not relevant for the Dererar Ezerar method.", 50943, 51044},  // 414
    {"TuvkoYouShouldStartWithAny.ogg", "You can start with any notes you feel comfortable singing. You should not feel bound to any order.", 51045, 51178},  // 415
    {"TuvkoNowIfYouSeeThat.ogg", "Thus, using the Dererar Ezerar method, if you notice that in the Dererar Ezerar method you have a good feeling for singing the note D,", 51179, 51353},  // 416
    {"TuvkoThenYouCouldTakeThe.ogg", "then you could use the note D instead of C as an anchor pitch in the Rerede Ruvavo Vurudez method, and adapt the method from there, using the training mode in our exercises.", 51354, 51584},  // 417
    {"TuvkoHoweverWeDoNotRecommendThis.ogg", "However, we do not recommend this,", 51585, 51646},  // 418
    {"TuvkoSinceTheTemptation.ogg", "because the temptation that you would like to change the anchor pitch again - later in your studies - is very high.", 51647, 51806},  // 419
    {"TuvkoInThisWayYouMayMake.ogg", "In this way you may advance faster in the beginning, but you lose the all-important orientation.", 51807, 51940},  // 420
    {"TuvkoHereDisciplineAnd.ogg", "Here, discipline and stubbornness are the order of the day.", 51941, 52027},  // 421
    {"TuvkoAndSinceTheKeyOfC.ogg", "And since the key of C is very common in music, our proposed way is the best choice.", 52028, 52165},  // 422
    {"TuvkoToStayMotivatedToContinue.ogg", "To stay motivated to continue something, it is important to see progress.", 52272, 52389},  // 423
    {"TuvkoTherforeWeHaveIntroducedATimeline.ogg", "Therefore we have introduced a statistics timeline.", 52390, 52480},  // 424
    {"TuvkoTheTimelineStatistics.ogg", "The statistics timeline will show you, in numerical and graphic form, where your scores hover.", 52481, 52624},  // 425
    {"TuvkoInTheNumericalView.ogg", "To the left in the numerical view, you'll see the dates of training,", 52625, 52721},  // 426
    {"TuvkoAndHereYouSeeForEach.ogg", "and in the columns for each lesson you'll see the successful and missed attempts for that day.", 52722, 52847},  // 427
    {"TuvkoInTheGraphicalView.ogg", "In the graphic view, you'll see a representation of the ratio of correct to incorrect answers.", 52848, 52988},  // 428
    {"TuvkoHoweverForSpaceReasons.ogg", "However, for space reasons only every third day is listed on the left side,", 52989, 53116},  // 429
    {"TuvkoAlsoForSpaceReasons.ogg", "and only the main topic is listed in the title.", 53117, 53188},  // 430
    {"TuvkoUnderTheHeading480.ogg", "Under the heading 480 cents precision, the first column stays for the exercise with 2 notes.", 53189, 53345},  // 431
    {"TuvkoGoingFromTheBottom.ogg", "Going from the bottom to top, you can track your daily progress.", 53346, 53449},  // 432
    {"TuvkoGoingFromTheLeft.ogg", "Going from left to right shows an increase in difficulty.", 53450, 53541},  // 433
    {"TuvkoTheResultsForEachDay.ogg", "The results for each day and exercise are depicted as a small ratio bar.", 53542, 53658},  // 434
    {"TuvkoHereYouSeeAnEnlarged.ogg", "Here you see an enlarged view for May 31st, and the exercise with three notes at a precision of 33 cents.", 53659, 53836},  // 435
    {"TuvkoOnThatDay.ogg", "On that day the student doing this exercise had about 40 % incorrect and 60 % correct answers.", 53837, 53991},  // 436
    {"TuvkoIfTheBarIsRed.ogg", "When the bar is red, the ratio is less than 10%.", 53992, 54081},  // 437
    {"TuvkoAGreenBarDenotes.ogg", "A green bar denotes a ratio better than 90%.", 54082, 54170},  // 438
    {"TuvkoYourProgressPattern.ogg", "Your progress pattern will likely not be as smooth and linear as depicted here.", 54171, 54280},  // 439
    {"TuvkoAsLongAsWithTheTime.ogg", "As long as the picture gets greener towards the top over time,", 54281, 54366},  // 440
    {"TuvkoYouAreMakingProgress.ogg", "you are making progress.", 54367, 54416},  // 441
    {"TuvkoDontLetYouDownIf.ogg", "Don't be discouraged, if - at a later time - some red spots occur in lessons you previously mastered.", 54417, 54572},  // 442
    {"TuvkoYouKnowThatInCaseOf.ogg", "In case of set-backs, you can remind yourself you were able to reach a certain level before,", 54573, 54708},  // 443
    {"TuvkoInThisCaseJustRepeat.ogg", "and simply repeat the previous lesson.", 54709, 54771},  // 444
    {"TuvkoEvenIfYouMissTheGoal.ogg", "Even if you miss the goal in the first repetition attempt, you should soon realize that you can reach that level again, and more quickly now.", 54772, 54967},  // 445
    {"TuvkoThisKnowledgeAboutYour.ogg", "We hope this knowledge about your learning process convinces you to go forward with the method.", 54968, 55100},  // 446
    {"TuvkoHappyProgressing.ogg", "Happy Progress!", 55101, 55148},  // 447
    {"TuvkoAndPleaseSendUsYour.ogg", "And please send us your statistics timeline after 100 training days, so we can continue to improve our methods.", 55149, 55321},  // 448
    {"TuvkoThankYouForSupporting.ogg", "Thank you for supporting and spreading the word about our ear training methods.", 55322, 55444},  // 449
    {"TuvkoGoodAppleVoice.wav", "Good!", 26381, 26397},  // 450
    {"TuvkoOkayAppleVoice.wav", "Okay.", 27702, 27767},  // 451
    {"TuvkoWeExpandOurVocabulary5.wav", "5,", 15500, 15528},  // 452
    {"TuvkoWeExpandOurVocabulary8.wav", "8,", 15529, 15552},  // 453
    {"TuvkoBrainAs.wav", "as", 129, 141},  // 454
}};

// Takes the narration number as the lesson counts it, from 1 to kNarrationCount, and returns a
// reference into the constant table, so nothing is copied and the result stays valid for the whole
// run. Frame order cannot stand in for the number: the interval names 7 to 14 carry frames around
// 41,300 to 41,800, and 452 and 453 ("5," and "8,") fall between rows 140 and 141. Frames do not
// identify a clip either, since 229, 230 and 451 all span 27702 to 27767. A length is last minus
// first plus one: 40 frames for row 1, and none for row 4, whose 0 and -1 mark a clip without a
// playing time.
const NarrationClip& narrationClip(int32_t number) {
    // Number 1 is at index 0, so 452 reads index 451. The subtraction happens in signed arithmetic
    // before the cast, which turns a number of 0 into the largest index instead of the first row,
    // and the array's subscript makes no range check. The empty sound slots 0 and 455 have no row
    // here, so a caller that walks over all the slots has to leave both out before it asks for a
    // clip.
    return narrationClips[static_cast<std::size_t>(number - 1)];
}

}  // namespace vm::inside_our_methods
