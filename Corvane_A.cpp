// The program's main block: the window, its event loop, and nothing else.

#include "DisplayPolicy.h"
#include "TApplication.h"
#include "U_Corvane_A.h"

int main(int argc, char** argv) {
  corvane::SetDisplayPolicy();
  corvane::TApplication app(argc, argv);
  app.Initialize();
  app.CreateForm<corvane::TForm1>();
  app.Run();
  return 0;
}
