#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form5.h"
#include "src/integrations/api/Notificacoes.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace Ui {
class TF_Notify;
}

namespace platform::ui {
class DBGrid;
}

// "Notificação": one subject and message for the ticked parties of a
// notification process, with sender, addresses and attachments; "&Enviar"
// records one notification per party. Code records notifications through
// notificar on a window it never shows.
class TF_Notify : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_Notify(QObject* owner = nullptr);
    ~TF_Notify() override;

    // Prepares the window for the parties of the list (kept, not owned) of
    // process idTipoProcesso; the attachment panel shown as asked.
    void gerenciarNotificacoes(double idTipoProcesso, const QString& tabela,
                               const korva::integracoes::EntidadesPorChave& ListaEntidade, double vCodigoEmpresa,
                               bool vExibiListaAnexos);
    // Adds a copy of the attachment for party idEntidade (0: every party);
    // false, with a warning, when a file of that name is attached already.
    bool adicionarAnexo(const korva::integracoes::TAnexo& anexo, double idEntidade);
    void removerAnexo(const QString& arquivo);
    // True only when every notification and attachment was recorded.
    bool notificar(const korva::integracoes::ListaNotificacoes& pListaNotificacoes);
    // Shows the warning of the first notification that fails; false then.
    bool validarListaDeEmail(const korva::integracoes::ListaNotificacoes& pListaNotificacoes);
    QString getTamanhoArquivoFormatado(const QString& Caminho);
    qint64 TamanhoArquivoBytes(const QString& arquivo);
    QString SubstituiVariavelMensagem(const QList<QPair<QString, std::shared_ptr<korva::integracoes::TTag>>>& ListaTags,
                                      const QString& mensagemOriginal);

    void btnEnviarClick();
    void btnLocalizarAssuntoClick();
    void btnEmailDestinatarioClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void btnAnexarArquivoClick();
    void btnRemoverAnexoClick();
    void lvAnexosDblClick();

    double idProcesso = 0;
    double codigoEmpresa = 0;
    QString vTabela;
    korva::integracoes::AnexosPorNome listaAnexos;
    korva::integracoes::EntidadesPorChave ListaEntidades;
    std::shared_ptr<korva::integracoes::TNotificacoes> notificacoes;

    platform::db::Query qryDestinatario;
    platform::db::DataSource dsDestinatario{&qryDestinatario};
    platform::ui::DBGrid* grdDestinatario = nullptr;
    QComboBox* cmbRemetente = nullptr;
    QLineEdit* edtAssunto = nullptr;
    QPlainTextEdit* meMensagens = nullptr;
    QWidget* pnlAnexos = nullptr;
    QTreeWidget* lvAnexos = nullptr;
    QPushButton* btnEnviar = nullptr;
    QPushButton* btnLocalizarAssunto = nullptr;
    QPushButton* btnEmailDestinatario = nullptr;
    QPushButton* b_SelecionarTodos = nullptr;
    QPushButton* b_DesmarcarTodos = nullptr;
    QPushButton* b_InverterSelecao = nullptr;
    QPushButton* btnAnexarArquivo = nullptr;
    QPushButton* btnRemoverAnexo = nullptr;

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    void alimentarGridDestinatario(const korva::integracoes::EntidadesPorChave& ListaEntidade);
    korva::integracoes::ListaNotificacoes alimentarListaNotificacoes();
    bool existeDestinatarioSelecionado();
    void ListaAnexosNaTela();
    void MarcaLinhas(const std::function<int(int)>& novoValor);

    std::unique_ptr<Ui::TF_Notify> ui_;
};
