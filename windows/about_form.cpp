/*
 * Fills both labels at load from the header's constants, one item per line.
 */
#include "windows/about_form.h"

#include <string>

namespace orbilan {

void About1::Form_Load() {
  // A std::string, because plain literals cannot be joined with +.
  const std::string br(line_break);
  Label1.Caption = "Name: Orbilan" + br + "Version: 1.0" + br + "Relise: 23/12/2001" + br +
                   "Home Page: " + home_page;
  Label2.Caption = "Name: " + std::string(author_name) + br + "E-mail: " + author_email + br +
                   "Phone: " + author_phone;
}

}  // namespace orbilan
