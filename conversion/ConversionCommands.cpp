/*
 * The constructor keeps the controls, the list model and the services it is given; every other
 * member does nothing, with bitrateEntries() returning an empty list and converting() always
 * returning false.
 */
#include "ConversionCommands.h"

// Placeholder bodies until the conversion commands land.
ConversionCommands::ConversionCommands(ConversionControls controls, const QAbstractItemModel& list,
                                       PointerState& pointer, Services& services,
                                       Settings& settings, ShellRoutines& shell,
                                       ErrorReport& report)
    : m_controls(controls), m_list(list), m_pointer(pointer), m_services(services),
      m_settings(settings), m_shell(shell), m_report(report)
{}

QStringList ConversionCommands::bitrateEntries()
{
    return {};
}
void ConversionCommands::startConverting() {}
bool ConversionCommands::converting() const
{
    return false;
}
void ConversionCommands::bitrateChanged() {}
void ConversionCommands::optionClicked() {}
void ConversionCommands::outputFolderChanged() {}
void ConversionCommands::browseOutputFolder() {}
void ConversionCommands::updateFrame() {}
void ConversionCommands::abandonRun() {}
