// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short public-domain passages, none from the corpora the language tables were built from,
// for the tests of the statistics and the solvers.

#include <string_view>

namespace ciphendo::passages {

// Abraham Lincoln, the Gettysburg Address (1863).
inline constexpr std::u16string_view kEnglishPassage =
    u"Four score and seven years ago our fathers brought forth on this continent, a new "
    u"nation, conceived in Liberty, and dedicated to the proposition that all men are "
    u"created equal. Now we are engaged in a great civil war, testing whether that nation, "
    u"or any nation so conceived and so dedicated, can long endure. We are met on a great "
    u"battle-field of that war. We have come to dedicate a portion of that field, as a "
    u"final resting place for those who here gave their lives that that nation might live. "
    u"It is altogether fitting and proper that we should do this.";

// The Brothers Grimm, the opening of the Frog King (1857).
inline constexpr std::u16string_view kGermanPassage =
    u"In den alten Zeiten, wo das Wünschen noch geholfen hat, lebte ein König, dessen "
    u"Töchter waren alle schön; aber die jüngste war so schön, daß die Sonne selber, die "
    u"doch so vieles gesehen hat, sich verwunderte, sooft sie ihr ins Gesicht schien. Nahe "
    u"bei dem Schlosse des Königs lag ein großer dunkler Wald, und in dem Walde unter einer "
    u"alten Linde war ein Brunnen.";

// The Declaration of the Rights of Man and of the Citizen (1789), articles 1 and 2.
inline constexpr std::u16string_view kFrenchPassage =
    u"Les hommes naissent et demeurent libres et égaux en droits. Les distinctions sociales "
    u"ne peuvent être fondées que sur l'utilité commune. Le but de toute association "
    u"politique est la conservation des droits naturels et imprescriptibles de l'homme. Ces "
    u"droits sont la liberté, la propriété, la sûreté, et la résistance à l'oppression.";

// Miguel de Cervantes, the opening of Don Quixote (1605).
inline constexpr std::u16string_view kSpanishPassage =
    u"En un lugar de la Mancha, de cuyo nombre no quiero acordarme, no ha mucho tiempo que "
    u"vivía un hidalgo de los de lanza en astillero, adarga antigua, rocín flaco y galgo "
    u"corredor. Una olla de algo más vaca que carnero, salpicón las más noches, duelos y "
    u"quebrantos los sábados, lentejas los viernes, algún palomino de añadidura los "
    u"domingos, consumían las tres partes de su hacienda.";

} // namespace ciphendo::passages
