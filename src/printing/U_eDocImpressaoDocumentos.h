#pragma once

#include "src/foundation/forms/C_Print_Form5.h"
#include "src/printing/documents/DocumentosModelo.h"
#include "src/printing/documents/RegrasDocumentosViagem.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

class QCheckBox;

namespace Ui {
class TF_eDocImpressaoDocumentos;
}
namespace korva::impressao {
class FilaImpressao;
}

// "Impressão de Documentos" of a trip: the documents of the CT-e listed
// under key 16 of KORVA.CLAUSULA_IN. Contract and declaration models are
// filled per CT-e (key 17 naming it meanwhile); the freight letter and the
// fuel supply are the e-document form's own.
class TF_eDocImpressaoDocumentos : public TF_Print_Form5 {
    Q_OBJECT

public:
    explicit TF_eDocImpressaoDocumentos(QObject* owner = nullptr);
    ~TF_eDocImpressaoDocumentos() override;

    // The show's work: the document list read again, the boxes of its kinds
    // enabled and marked, the others disabled.
    void LeDocumentos();
    void B_VisualizaClick() override;
    void B_ImprimeClick() override;

    QCheckBox *chkContrato = nullptr, *chkDeclaracao = nullptr, *chkCartaFrete = nullptr, *chkAbastecimento = nullptr;

    // The converter (LibreOffice) and the printer queue; tests put stand-ins.
    QString ProgramaConversor;
    korva::impressao::FilaImpressao* Fila = nullptr;
    std::function<void(int)> Pausa;
    std::function<bool(const QString&)> AbreArquivo;
    // Every document filled in the last press, in order, each a file of its own.
    QStringList Documentos;
    QList<korva::impressao::viagem::DocumentoViagem> Lista;

protected:
    void FormShow() override;

private:
    void Acao(QObject* Sender);
    void ProduzDocumento(const korva::impressao::viagem::DocumentoViagem& d, bool visualiza);
    void Relatorio(const korva::impressao::ModeloDocumento& modelo, bool visualiza);
    void DocumentoTexto(const korva::impressao::ModeloDocumento& modelo, bool visualiza);
    korva::impressao::viagem::TiposMarcados Marcados() const;

    std::unique_ptr<Ui::TF_eDocImpressaoDocumentos> ui_;
    std::unique_ptr<korva::impressao::FilaImpressao> filaCups_;
    std::unique_ptr<QTemporaryDir> pasta_;
    int linhaDaPressao_ = 0;
    korva::impressao::QueriesModelo queries_;
};
