#include "EmbeddedConverter.h"

#include <cstdint>

#if defined(QUILLMERE_CONVERTER_INCBIN)

// Defined in the generated EmbeddedConverterData.S.
extern "C" const char quillmere_converter_begin[];
extern "C" const char quillmere_converter_end[];

QByteArray embeddedConverterBytes()
{
    // Two distinct symbols: subtract addresses, not pointers into different arrays.
    const auto size = reinterpret_cast<std::uintptr_t>(quillmere_converter_end) -
                      reinterpret_cast<std::uintptr_t>(quillmere_converter_begin);
    return QByteArray::fromRawData(quillmere_converter_begin, static_cast<qsizetype>(size));
}

#elif defined(QUILLMERE_CONVERTER_RESOURCE)

#include <QResource>

// The resource object sits in a static library, so nothing would pull it into the program and
// register it unless asked for by name. Global scope: Q_INIT_RESOURCE must not be in a namespace.
static void registerConverterResource()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(quillmere_converter);
        return true;
    }();
    Q_UNUSED(registered);
}

QByteArray embeddedConverterBytes()
{
    registerConverterResource();
    const QResource resource(QStringLiteral(":/quillmere/converter/") +
                             embeddedConverterFileName());
    if (!resource.isValid()) {
        return {};
    }
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       static_cast<qsizetype>(resource.size()));
    }
    return resource.uncompressedData();
}

#else
#error "define QUILLMERE_CONVERTER_INCBIN or QUILLMERE_CONVERTER_RESOURCE (see CMakeLists.txt)"
#endif

QString embeddedConverterFileName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("ffmpeg.exe");
#else
    return QStringLiteral("ffmpeg");
#endif
}
