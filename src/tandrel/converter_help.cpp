#include "converter_help.h"

#include "converter_state.h"
#include "file_queries.h"
#include "help_viewer.h"

void OpenConverterHelp() {
  SetCurrentDir(Converter.ProgramFolder);
  ShowHelpTopic("Rodada.dar", "CnvrtUtil.htm");
}
