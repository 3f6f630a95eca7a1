#include "bassGst.h"

#include <QString>

#include <gst/gst.h>

#include <algorithm>
#include <mutex>

namespace bassimpl {

namespace {

// MP3, the commonest radio format, is decoded by mpg123 rather than by the libav wrapper, which
// ranks the same and wins on its name: loading libav brings its filter library and everything
// that links (speech voices, SVG, video codecs), about 28 MB of resident pages for one decoder.
// A rank the user set through GST_PLUGIN_FEATURE_RANK is left alone.
void PreferLeanDecoders() {
    if (qEnvironmentVariable("GST_PLUGIN_FEATURE_RANK").contains(QLatin1String("mpg123")))
        return;
    GstElementFactory* lean = gst_element_factory_find("mpg123audiodec");
    if (!lean)
        return;
    guint heaviest = 0;
    for (const char* name : {"avdec_mp3", "avdec_mp3float", "avdec_mp2float"})
        if (GstElementFactory* other = gst_element_factory_find(name)) {
            heaviest = std::max(heaviest, gst_plugin_feature_get_rank(GST_PLUGIN_FEATURE(other)));
            gst_object_unref(other);
        }
    GstPluginFeature* feature = GST_PLUGIN_FEATURE(lean);
    if (gst_plugin_feature_get_rank(feature) <= heaviest)
        gst_plugin_feature_set_rank(feature, std::max<guint>(heaviest + 1, GST_RANK_PRIMARY));
    gst_object_unref(lean);
}

} // namespace

void EnsureGStreamer() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (gst_init_check(nullptr, nullptr, nullptr))
            PreferLeanDecoders();
    });
}

} // namespace bassimpl
