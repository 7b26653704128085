#pragma once

#include "platform/dotmatrix/PrintDialogs.h"

#include <deque>
#include <optional>
#include <vector>

namespace platform::dotmatrix {

// Test double of the printer dialogs: answers are queued by the test; a dialog
// shown without a queued answer throws, so an unexpected dialog fails the test.
class ScriptedPrintDialogs : public PrintDialogs {
public:
    // The user confirms (with these options, when given) or cancels the set-up.
    void AnswerSetup(bool confirm, std::optional<PrintOptions> chosen = std::nullopt);
    // The user prints from the preview or closes it.
    void AnswerPreview(bool print);

    bool Setup(const QString& caption, PrintOptions& options) override;
    bool Preview(const QStringList& pages) override;

    int SetupCount() const { return setupCount_; }
    int PreviewCount() const { return static_cast<int>(previews_.size()); }
    const QString& LastSetupCaption() const { return lastCaption_; }
    const std::vector<QStringList>& Previews() const { return previews_; }

private:
    struct SetupAnswer {
        bool confirm;
        std::optional<PrintOptions> chosen;
    };
    std::deque<SetupAnswer> setupAnswers_;
    std::deque<bool> previewAnswers_;
    int setupCount_ = 0;
    QString lastCaption_;
    std::vector<QStringList> previews_;
};

}  // namespace platform::dotmatrix
