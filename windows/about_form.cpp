#include "windows/about_form.h"

#include <string>

namespace orbilan {

namespace {

constexpr const char* line_break = "\n\r";

}  // namespace

void About1::Form_Load() {
  Label1.Caption = std::string("Name: Orbilan") + line_break + "Version: 1.0" + line_break +
                   "Relise: 23/12/2001" + line_break + "Home Page: " + home_page;
  Label2.Caption = std::string("Name: ") + author_name + line_break + "E-mail: " + author_email +
                   line_break + "Phone: " + author_phone;
}

}  // namespace orbilan
