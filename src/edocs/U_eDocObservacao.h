#pragma once

#include "src/edocs/RegrasEDocObservacao.h"
#include "src/foundation/forms/C_DetailGrid5.h"

#include <QList>

#include <memory>

class QLabel;
class TF_eDoc;

namespace platform::db {
class Query;
}
namespace platform::ui {
class DBMemo;
}
namespace Ui {
class TF_eDocObservacao;
}

// "Observações": the text of the first document selected in the e-document
// window (the current row of its Q_Observacoes), written on saving into
// every selected document of that kind. Closing without saving drops the
// edit without asking.
class TF_eDocObservacao : public TF_DetailGrid5 {
    Q_OBJECT

public:
    // The window whose Q_Observacoes it shows and whose selections it writes.
    explicit TF_eDocObservacao(TF_eDoc& Janela);
    ~TF_eDocObservacao() override;

    // Writes, then closes whatever the outcome.
    void B_GravaClick() override;
    // The writer chosen by the TIPO of the current row of Q_Observacoes.
    void gravaObservacoes();
    void gravarObservacaoSaida(platform::db::Query& Q_Notas);
    void gravarObservacaoEntrada(platform::db::Query& Q_Notas);
    void gravarObservacaoCTe(platform::db::Query& Q_Notas);
    // The manifest the row carries (the first selected one) only.
    void gravarObservacaoMDFe();

    QLabel* Label1 = nullptr;
    platform::ui::DBMemo* DBMemo1 = nullptr;

protected:
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;

private:
    // Asks when there are several, then writes the memo's text to all of them.
    void Grava(korva::edoc::observacao::Documento Doc, const QList<qint64>& Ids);
    static QList<qint64> Ids(platform::db::Query& Q_Notas, const QString& Chave);

    TF_eDoc& janela_;
    std::unique_ptr<Ui::TF_eDocObservacao> ui_;
};
