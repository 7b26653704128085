#pragma once

#include <QStringList>
#include <QVariant>

#include <memory>

#include "src/foundation/forms/C_Single_Form5.h"
#include "src/xml_import/OrigemDocumentoXml.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace Ui {
class TF_Dados_XML_Novo;
}

class TF_Nota_Entrada_DE_PARA_Produtos;

// "Dados XML": where a supplier's document comes from (an NF-e from the
// e-document manager by its key, a CT-e from a file or from a folder by its
// key) and which import window reads it.
class TF_Dados_XML_Novo : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_Dados_XML_Novo(QObject* owner = nullptr);
    ~TF_Dados_XML_Novo() override;

    // Reads the company's manager settings and shows the dialog; raises the
    // first missing setting's message without showing it.
    Q_INVOKABLE void ImportaXML(QObject* Sender, const QVariant& CodigoEmpresa);
    void B_ImportaClick();
    // Moves the CT-e taken from a folder to the backup folder.
    void moverXML();

    QString retornaVersao(const QByteArray& texto, const QString& especie) const;
    // Creates the import window of a CT-e's layout with the document bound.
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos> inicializaDePara(const QByteArray& texto, const QString& sEspecie);

    void salvarRegistro(const QString& dir, const QString& campo);
    QString carregarRegistro(const QString& campo) const;

    void rdgTipoDocumentoClick();
    void RGTipoImportacaoClick();
    void b_arquivoClick();
    void btnImportacaoPastaClick();
    void btnCaminhoBackupClick();
    void edt_ChaveAcessoExit();
    void edtCaminhoBackupExit();

    bool ModoDesenvolvedor() const { return vAtivaModoDesenvolvedor; }
    bool TipoCTe() const;
    bool FontePasta() const;

    QVariant codEmpresa;
    QString ServerURL;
    QString delimitador;
    bool FNotaEntradaNovo = false;
    QString CaminhoChaveAcesso;
    QString CaminhoChaveAcessoBackup;
    QByteArray sXML;
    QString ArquivoChaveAcesso;

    QGroupBox* RGPTIPO = nullptr;
    QRadioButton* rbNFe = nullptr;
    QRadioButton* rbCTe = nullptr;
    QGroupBox* RGTipoImportacao = nullptr;
    QRadioButton* rbArquivo = nullptr;
    QRadioButton* rbPasta = nullptr;
    QLabel* lblComando = nullptr;
    QLineEdit* edt_ChaveAcesso = nullptr;
    QToolButton* b_arquivo = nullptr;
    QToolButton* btnImportacaoPasta = nullptr;
    QLabel* lblChaveAcesso = nullptr;
    QLineEdit* edtChaveAcesso = nullptr;
    QLabel* lblCaminhoBackup = nullptr;
    QLineEdit* edtCaminhoBackup = nullptr;
    QToolButton* btnCaminhoBackup = nullptr;
    QToolButton* B_Importa = nullptr;

protected:
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QByteArray TextoNFe();
    void ImportaCTeArquivo();
    bool ImportaCTePasta();
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos> ImportaNFe();
    bool ConfereNFe(TF_Nota_Entrada_DE_PARA_Produtos& janela);
    void MostraPastas(bool visiveis);
    void MostraFontePasta();
    void Aviso(const QString& texto, QWidget* foco = nullptr);

    korva::xml::ParametrosGerenciador parametros_;
    bool vAtivaModoDesenvolvedor = false;
    std::unique_ptr<Ui::TF_Dados_XML_Novo> ui_;
};
