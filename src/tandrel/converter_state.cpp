#include "converter_state.h"

ConverterState Converter;

void ResetConverterState(const std::string& programFolder) {
  Converter = ConverterState{};
  Converter.ProgramFolder = programFolder;
}
