#pragma once

#include "platform/ui/Form.h"
#include "src/edocs/ServicoInutilizacao.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <vector>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace Ui {
class TF_Inutilizacao_eDoc;
class TF_Inutilizacao_CTe;
}

// The list of voidings as read (texts), for the grid; read only.
class ListaInutilizacoes : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;
    void Carrega(QStringList Titulos, std::vector<QStringList> Linhas);
    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    QString Texto(int linha, int coluna) const { return linhas_.at(linha).at(coluna); }

private:
    QStringList titulos_;
    std::vector<QStringList> linhas_;
};

// What both voiding dialogs share: the list of accepted voidings, the range
// edits (digits only; the reason at most 60 characters) and the voiding
// with its boxes.
class JanelaInutilizacao : public platform::ui::Form {
    Q_OBJECT

public:
    explicit JanelaInutilizacao(QObject* owner);

    // The last accepted voiding's protocol and reply text.
    static QString Protocolo();
    static QString Retorno();
    static void setarProtocolo(const QString& numero_protocolo);
    static void setarRetorno(const QString& retorno_edoc);

    // The range's checks, then "Deseja realmente Inutilizar essa faixa de
    // numeração?"; Yes voids.
    void B_GravaClick();
    // The checks, the request and the storing; each refusal shows its box.
    void inutiliza();

    QPushButton *B_Novo = nullptr, *B_Grava = nullptr, *B_Sair = nullptr;
    QTableView* Grid = nullptr;
    QLineEdit *edtSerie = nullptr, *edtFaixaInicial = nullptr, *edtFaixaFinal = nullptr, *edtMotivo = nullptr;
    ListaInutilizacoes* Lista = nullptr;

protected:
    // The typed range and reason pass ConfereFaixa; a refusal shows its box.
    bool FaixaAceita();
    void PreparaCampos();
    void PreencheLista(const QString& Sql, const QVariantMap& Parametros, bool ComOperacao);
    void LimpaCampos();

    // The family's part of the voiding.
    virtual korva::edoc::inutilizacao::NovaInutilizacao Nova() const = 0;
    virtual bool ExigeEmitente() const { return false; }
    virtual bool TemEmitente() const { return true; }
    virtual void DepoisDeInutilizar() = 0;
};

// Voids NF-e ranges, or NFS-e ranges of the company's NFS-e series.
class TF_Inutilizacao_eDoc : public JanelaInutilizacao {
    Q_OBJECT

public:
    explicit TF_Inutilizacao_eDoc(QObject* owner = nullptr);
    ~TF_Inutilizacao_eDoc() override;

    // 1 NFS-e, 0 NF-e; set by the opener before showing.
    void setarTipoInutilizacao(int pnota_servico_eletronica);
    void atualizaGrid();

    QComboBox* cmbOperacao = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    korva::edoc::inutilizacao::NovaInutilizacao Nova() const override;
    void DepoisDeInutilizar() override;

private:
    void FormShow() override;

    std::unique_ptr<Ui::TF_Inutilizacao_eDoc> ui_;
    int tipo_ = 0;
};

// Voids CT-e ranges of a transporter entity, for the company chosen in the box.
class TF_Inutilizacao_CTe : public JanelaInutilizacao {
    Q_OBJECT

public:
    // Emitente: the CT-e emitter's entity code the e-document window was
    // given (0: none, the company's own transporter is looked for).
    explicit TF_Inutilizacao_CTe(QObject* owner = nullptr, qint64 Emitente = 0);
    ~TF_Inutilizacao_CTe() override;

    // The company box closed: list and default emitter of that company.
    void DBLookupComboBox1CloseUp();
    void edtEmitenteExit();
    // The look-up of transporter entities (F3 in the emitter box too).
    void sbEmitenteClick();
    // The company's own transporter entity, read again each time.
    void setarEmitenteDefault();
    void atualizaGrid();
    QVariant IdEmitente() const { return idEmitente_; }

    QComboBox* DBLookupComboBox1 = nullptr;
    QLineEdit* edtEmitente = nullptr;
    QLabel* lblNomeEmitente = nullptr;
    QToolButton* sbEmitente = nullptr;

protected:
    korva::edoc::inutilizacao::NovaInutilizacao Nova() const override;
    bool ExigeEmitente() const override { return true; }
    bool TemEmitente() const override { return idEmitente_.isValid() && !idEmitente_.isNull(); }
    void DepoisDeInutilizar() override;

private:
    void FormShow() override;
    qint64 EmpresaEscolhida() const;

    std::unique_ptr<Ui::TF_Inutilizacao_CTe> ui_;
    qint64 emitenteJanela_ = 0;
    QVariant idEmitente_;
    qint64 emitentePadrao_ = 0;
};
