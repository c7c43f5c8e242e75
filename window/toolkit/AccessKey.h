#pragma once
// A caption's access key as Qt marks it: an ampersand before the key's
// letter, and two for an ampersand that is shown.

#include <QString>

namespace tumblepick {

// The caption as it is shown and read out, without the access key's mark.
QString ShownCaption(const QString& caption);

} // namespace tumblepick
