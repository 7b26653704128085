#pragma once

#include "platform/ui/Form.h"

#include <QList>
#include <QString>

#include <memory>

class QLabel;

namespace korva::edoc::comprovantes {
class SaidaRelatorio;
}
class QProgressBar;

namespace Ui {
class TF_NFe;
}

// " Nota Fiscal Eletrônica": the progress of turning the company's own
// invoices into NF-e text for the outside emitter.
class TF_NFe : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_NFe(QObject* owner = nullptr);
    ~TF_NFe() override;

    // The invoices at positions 1..count of nronf (at most 200), of kind
    // tpnf; nfini the first number of kind "F" in homologation (-1 none);
    // funcaoEmissor 1 interactive. Failures are raised to the caller.
    void gerarNFe(const QList<qint64>& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor);

    QLabel* Rotulo(int passo) const;  // 0 searching, 1 building, 2 writing
    QProgressBar* Progresso() const;

    // Where the conference print goes (none: the preview TF_Preview).
    korva::edoc::comprovantes::SaidaRelatorio* SaidaConferencia = nullptr;

private:
    void Destaca(QLabel* rotulo, bool negrito);
    // Steps 8 and 9: the conference print of key 2 and, for the web emitter,
    // the transmission question.
    void Conferencia(int TipoEmissor, const QString& Ip, const QString& Porta);
    std::unique_ptr<Ui::TF_NFe> ui_;
};
