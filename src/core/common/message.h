// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The core speaks English; the front ends show its texts in the user's language. A text they
// are to translate is written as CIPHENDO_TR_NOOP("ciphendo", "English text"): here it is the
// UTF-16 literal itself, and lupdate (told that this macro is QT_TRANSLATE_NOOP) collects it
// under the context "ciphendo", where the front ends look it up when they show it. Only
// whole texts are looked up, so a text is marked where it is written in full.
#define CIPHENDO_TR_NOOP(context, text) u"" text
