#pragma once

#include "platform/db/Query.h"
#include "platform/dotmatrix/TRDprint.h"
#include "src/edocs/api/CertificadoInspecao.h"
#include "src/foundation/forms/C_Print_Form.h"

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTimeEdit;
class QToolButton;
class TNumEdit;
namespace Ui {
class TF_Rel_Nota_Avulsa_Certificado_Inspecao;
}

// "Parâmetros de Impressão do Certificado / Guia": the transit guide or the
// sanitary certificate of one outgoing loose invoice, on the pre-printed form
// of the firm the configuration names. The dialog reads the invoice's
// shipment into its report query, sets the firm's page on its own printer
// component, opens the job, hands it to the firm's routine (found by name in
// the library's table) and closes it. Its public helpers print the closing
// blocks of several firms' forms, for the firm routines.
class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form {
    Q_OBJECT

public:
    TF_Rel_Nota_Avulsa_Certificado_Inspecao(QObject* owner, const korva::edoc::DocumentoCertificado& Documento);
    ~TF_Rel_Nota_Avulsa_Certificado_Inspecao() override;

    // Both toolbar buttons run it; Sender tells them apart.
    void B_VisualizaClick(QToolButton* Sender);
    void B_VisualizaClick() override { B_VisualizaClick(B_Visualiza); }
    void B_ImprimeClick() override { B_VisualizaClick(B_Imprime); }

    // One item of a closing block: what it prints and where, in the column set
    // of billing method "METODO_C" and in the other one (row 0: not there).
    struct ItemBloco {
        int item;
        int quando;
        int linhaM, colunaM;
        int linhaOutro, colunaOutro;
        bool anoCurtoM = false;
    };

    // The closing blocks' helpers.
    void VerificaDiversos();
    static QString RemoveChar(const QString& Line);
    int VerificaProdutoComestivelNaoComestivel();
    void ImprimeTotaisCertificadoSanitario();
    void ImprimeTotaisGuiaTransitoQuimel();
    void ImprimeTotaisGuiaTransitoQuimelVelmorta();
    void ImprimeTotaisCertificadoSanitarioPradonel();
    void ImprimeTotaisGuiaTransitoPradonel();
    void ImprimeTotaisGuiaTransitoCardevo();

    // The chosen document: -1 none, 0 the guide, 1 the certificate.
    int TipoDocumento() const;
    void SetTipoDocumento(int tipo);

    const korva::edoc::DocumentoCertificado& Documento() const { return documento_; }

    // For the firm routines (the dialog itself never sets them).
    double Total_Quantidade = 0;
    double Total_Peso = 0;
    double Total_Formulario_Qtde = 0;
    double Total_Formulario_Peso = 0;
    QString Consignatario_Ini, Consignatario_Fim, Destino_Ini, Destino_Fim;
    bool ImprimeDiversos = false;
    bool ChecouDiversos = false;
    int layout_comestivel = 0;

    QGroupBox* rgTipoDocumento = nullptr;
    QRadioButton* rbGuiaTransito = nullptr;
    QRadioButton* rbCertificadoSanitario = nullptr;
    QLineEdit* edSerie = nullptr;
    QLineEdit* edGrau1 = nullptr;
    QLineEdit* edGrau2 = nullptr;
    TNumEdit* edVias = nullptr;
    QTimeEdit* VarezuDateTimeEdit3 = nullptr;
    QLineEdit* edNumeroLacre = nullptr;
    QLineEdit* edtEstabelecimentoOrigem = nullptr;
    QLineEdit* edMeioTransporte = nullptr;
    QLineEdit* edPlaca = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* LblSIF = nullptr;
    QLineEdit* EdtSif = nullptr;

    platform::db::Query Q_Relatorio;
    platform::db::Query Q_Verifica_Imprime_Dados;
    platform::db::Query Q_Parametro_Impressao;
    platform::dotmatrix::TRDprint& RDprint1() { return *rdprint_; }

    // How the dialog's printer component is made (tests give one whose jobs stay in memory).
    static std::function<std::unique_ptr<platform::dotmatrix::TRDprint>()> CriaImpressora;

protected:
    void FormShow() override;

private:
    void AplicaConfiguracoesIniciais();
    void ExecutaRotina(const QString& configuracao);
    void ImprimeBloco(const ItemBloco* itens, int quantidade, const QDate& data);
    QString Texto(int item, const QDate& data, bool anoCurto) const;
    bool ImprimeDadosCertificado() const;
    bool MetodoC() const;
    int Col = 0;

    korva::edoc::DocumentoCertificado documento_;
    std::unique_ptr<platform::dotmatrix::TRDprint> rdprint_;
    QString textoRelatorio_;
    std::unique_ptr<Ui::TF_Rel_Nota_Avulsa_Certificado_Inspecao> ui_;
};

extern TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao;
