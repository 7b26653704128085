#pragma once

#include "src/foundation/forms/C_Print_Form5.h"
#include "src/printing/documents/DocumentosModelo.h"
#include "src/printing/documents/RegrasModeloDocumento.h"

#include <QList>
#include <QPair>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace Ui {
class TF_ImprimeDocumento;
}
namespace korva::impressao {
class FilaImpressao;
}

// "Impressão de Documentos": a model chosen by its code, its parameters
// built at run time, previewed or printed. Word-processor models are filled
// into a private folder, one document per master row; report models go to
// the report renderer.
class TF_ImprimeDocumento : public TF_Print_Form5 {
    Q_OBJECT

public:
    using Parametros = QList<QPair<QString, QVariant>>;

    explicit TF_ImprimeDocumento(QObject* owner = nullptr);
    ~TF_ImprimeDocumento() override;

    // Prints (or previews) model ID with Params, the window never shown.
    // Sender plays the pressed button.
    void ImprimeDocumentoSemTela(const Parametros& Params, QObject* Sender, double ID);
    void VisualizaDocumentoSemTela(const Parametros& Params, QObject* Sender, double ID);

    void B_VisualizaClick() override;
    void B_ImprimeClick() override;
    void edtDocumentoExit();
    void btnDocumentoClick();

    QLineEdit* edtDocumento = nullptr;
    QToolButton* btnDocumento = nullptr;
    QLabel* lblDocumento = nullptr;
    QGroupBox* gbParametros = nullptr;
    QString NovoDocumento, AntigoDocumento;

    // The converter (LibreOffice) and the printer queue; tests put stand-ins.
    QString ProgramaConversor;
    korva::impressao::FilaImpressao* Fila = nullptr;
    std::function<void(int)> Pausa;
    // Opens a filled document with the desktop's program for it.
    std::function<bool(const QString&)> AbreArquivo;
    // The documents of the last action, in order.
    QStringList Documentos;

    // The input control of parameter nome, nullptr when it has none.
    QWidget* ControleParametro(const QString& nome) const;

private:
    struct Controle {
        korva::impressao::ParametroModelo parametro;
        korva::impressao::TipoParametro tipo;
        QWidget* entrada = nullptr;
        QLabel* rotulo = nullptr;
        QToolButton* pesquisa = nullptr;
        QLabel* descricao = nullptr;
    };

    void DescricaoDoParametro(const Controle& c);
    void PesquisaParametro(const Controle& c);

    void Acao(QObject* Sender);
    void CriaParametros(double id);
    void LimpaParametros();
    korva::impressao::ValoresControles ValoresDosControles() const;
    void VisualizaOuImprimeRelatorio(const korva::impressao::ModeloDocumento& modelo, bool visualiza);
    void VisualizaOuImprimeDocumento(const korva::impressao::ModeloDocumento& modelo, bool visualiza);
    void ImprimeDocumentos(const QStringList& documentos);
    void AplicaParametros(const Parametros& Params);
    double CodigoDigitado() const;

    std::unique_ptr<Ui::TF_ImprimeDocumento> ui_;
    std::unique_ptr<korva::impressao::FilaImpressao> filaCups_;
    std::unique_ptr<QTemporaryDir> pasta_;
    korva::impressao::QueriesModelo queries_;
    QList<Controle> controles_;
};
