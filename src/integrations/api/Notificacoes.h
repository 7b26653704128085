#pragma once

#include "platform/core/Exceptions.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <memory>

// Notifications as code builds them before recording them, and the
// notification window as other subsystems open it. Values are QVariant, so
// callers hand numbers or texts alike.
namespace korva::integracoes {

// A placeholder and its replacement.
class TTag {
public:
    QVariant variavel;
    QVariant valor;
};

// A recipient party (key of KORVA_VEN.ENTIDADE) with its placeholders, in the
// order they were added.
class TEntidade {
public:
    QVariant idEntidade;
    QList<QPair<QString, std::shared_ptr<TTag>>> ListaTags;

    // Adds the tag under its placeholder text; an earlier tag of the same
    // placeholder is not looked for (the first one wins on replacement).
    // Always false, as its callers expect.
    bool adicionarTag(std::shared_ptr<TTag> tag)
    {
        if (tag)
            ListaTags.append({tag->variavel.toString(), std::move(tag)});
        return false;
    }
    bool adicionarTag(const QVariant& variavel, const QVariant& valor)
    {
        auto tag = std::make_shared<TTag>();
        tag->variavel = variavel;
        tag->valor = valor;
        return adicionarTag(std::move(tag));
    }
    // The first tag of that placeholder, compared without case; null when none.
    std::shared_ptr<TTag> Tag(const QString& variavel) const
    {
        for (const auto& [nome, tag] : ListaTags)
            if (nome.compare(variavel, Qt::CaseInsensitive) == 0)
                return tag;
        return nullptr;
    }
};

// A file sent with notifications; idEntidade 0 (or unset) goes to every
// recipient, any other key only to that party.
class TAnexo {
public:
    QVariant nomeArquivo;
    QVariant caminhoArquivo;
    QVariant tamanhoArquivo;
    QVariant idEntidade;

    // The party it belongs to, 0 for every one.
    double Entidade() const
    {
        bool ok = false;
        const double valor = idEntidade.isNull() ? 0 : idEntidade.toDouble(&ok);
        return ok ? valor : 0;
    }
};

using AnexosPorNome = QList<QPair<QString, std::shared_ptr<TAnexo>>>;

class TNotificacoes {
public:
    QVariant chave;
    QVariant tabela;
    QVariant remetente;
    QVariant destinatario;  // one address or several separated by ';'
    QVariant assunto;
    QVariant mensagem;
    QVariant nome;           // only for messages
    QVariant codigoEmpresa;
    QVariant idProcesso;     // KORVA.PROCESSO_NOTIFICACAO
    AnexosPorNome ListaAnexos;  // by file name
    std::shared_ptr<TEntidade> Entidade = std::make_shared<TEntidade>();
};

// Notifications by their chave text, in order.
using ListaNotificacoes = QList<QPair<QString, std::shared_ptr<TNotificacoes>>>;
// Recipient parties by their key text, in order.
using EntidadesPorChave = QList<QPair<QString, std::shared_ptr<TEntidade>>>;

// The notification window ("Notificação") of one process for a list of parties.
class JanelaNotificacao {
public:
    virtual ~JanelaNotificacao() = default;
    virtual void gerenciarNotificacoes(double idTipoProcesso, const QString& tabela, const EntidadesPorChave& ListaEntidade,
                                       double vCodigoEmpresa, bool vExibiListaAnexos) = 0;
    virtual bool adicionarAnexo(const TAnexo& anexo, double idEntidade) = 0;
    virtual QString getTamanhoArquivoFormatado(const QString& Caminho) = 0;
    // The subject box, and a line added to the message box.
    virtual void DefineAssunto(const QString& assunto) = 0;
    virtual void AcrescentaMensagem(const QString& linha) = 0;
    // Shown modally; the user records the notifications there.
    virtual void Mostra() = 0;
    // Records notifications built by code (the window is not shown); true
    // only when everything was recorded.
    virtual bool notificar(const ListaNotificacoes& lista) = 0;
};

class ServicoNotificacoes {
public:
    virtual ~ServicoNotificacoes() = default;
    virtual std::unique_ptr<JanelaNotificacao> CriaJanela() = 0;
};

namespace registro {
inline ServicoNotificacoes* notificacoes = nullptr;
}

inline void RegistraServicoNotificacoes(ServicoNotificacoes* servico) { registro::notificacoes = servico; }

// The service the frame registered; raises when none was.
inline ServicoNotificacoes& ServicoNotificacoesRegistrado()
{
    if (!registro::notificacoes)
        throw platform::Exception(QStringLiteral("As notificações não estão disponíveis nesta instalação."));
    return *registro::notificacoes;
}

}  // namespace korva::integracoes
