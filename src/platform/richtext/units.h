#pragma once
// Lengths of the kit are twips (1/1440 inch); Qt's text layout measures fixed lengths in
// pixels of its default resolution. These convert between the two.

namespace richtext {

double twipsToLayout(double twips);
int layoutToTwips(double layout);

} // namespace richtext
