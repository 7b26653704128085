#include "src/edocs/nfce/TextoRtf.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace korva::edoc::rtf {

namespace {

void Escapa(const QString& Texto, QString& Saida)
{
    for (const QChar c : Texto) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            Saida += QLatin1Char('\\');
            Saida += c;
        } else if (u == '\t') {
            Saida += QLatin1String("\\tab ");
        } else if (u >= 0x20 && u < 0x80) {
            Saida += c;
        } else if (u < 0x20) {
            continue;
        } else {
            QStringEncoder cp1252("windows-1252");
            const QByteArray b = cp1252.encode(QString(c));
            if (!cp1252.hasError() && b.size() == 1 && b.at(0) != '?') {
                Saida += QStringLiteral("\\'%1").arg(uint(uchar(b.at(0))), 2, 16, QLatin1Char('0'));
            } else {
                // \uN counts as one character and carries a "?" for old readers.
                Saida += QStringLiteral("\\u%1?").arg(int(qint16(u)));
            }
        }
    }
}

}  // namespace

QString DeDocumento(const QTextDocument& Documento)
{
    std::vector<QColor> cores{QColor(Qt::black)};
    const auto indice = [&cores](const QColor& cor) {
        for (size_t i = 0; i < cores.size(); ++i)
            if (cores[i].rgb() == cor.rgb())
                return int(i) + 1;
        cores.push_back(cor);
        return int(cores.size());
    };
    QString corpo;
    bool primeiro = true;
    for (QTextBlock bloco = Documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        if (!primeiro)
            corpo += QLatin1String("\\par\r\n");
        primeiro = false;
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid())
                continue;
            const QTextCharFormat formato = f.charFormat();
            const QColor cor = formato.foreground().style() == Qt::NoBrush ? QColor(Qt::black)
                                                                            : formato.foreground().color();
            corpo += QStringLiteral("\\cf%1").arg(indice(cor));
            corpo += formato.fontWeight() >= QFont::Bold ? QLatin1String("\\b ") : QLatin1String("\\b0 ");
            Escapa(f.text(), corpo);
        }
    }
    QString tabela = QStringLiteral("{\\colortbl ;");
    for (const QColor& c : cores)
        tabela += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
    tabela += QLatin1Char('}');
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}}\r\n") + tabela
           + QStringLiteral("\r\n\\viewkind4\\uc1\\pard\\f0\\fs16 ") + corpo + QStringLiteral("\\par\r\n}\r\n");
}

namespace {

struct Estado {
    int cor = 0;
    bool negrito = false;
    bool ignora = false;
    int uc = 1;
};

class Leitor {
public:
    Leitor(const QString& texto, QTextCursor& cursor) : t_(texto), cursor_(cursor) {}

    void Le()
    {
        std::vector<Estado> pilha{Estado{}};
        int pular = 0;
        qsizetype i = 0;
        const qsizetype n = t_.size();
        while (i < n) {
            const QChar c = t_.at(i);
            Estado& e = pilha.back();
            if (c == QLatin1Char('{')) {
                pilha.push_back(e);
                ++i;
                continue;
            }
            if (c == QLatin1Char('}')) {
                if (pilha.size() > 1)
                    pilha.pop_back();
                ++i;
                continue;
            }
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                ++i;
                continue;
            }
            if (c != QLatin1Char('\\')) {
                if (pular > 0)
                    --pular;
                else if (!e.ignora)
                    Texto(QString(c), e);
                ++i;
                continue;
            }
            // A control sequence.
            ++i;
            if (i >= n)
                break;
            const QChar s = t_.at(i);
            if (s == QLatin1Char('\\') || s == QLatin1Char('{') || s == QLatin1Char('}')) {
                if (!e.ignora)
                    Texto(QString(s), e);
                ++i;
                continue;
            }
            if (s == QLatin1Char('\'')) {
                const uint codigo = t_.mid(i + 1, 2).toUInt(nullptr, 16);
                i += 3;
                if (pular > 0) {
                    --pular;
                    continue;
                }
                if (!e.ignora) {
                    QStringDecoder cp1252("windows-1252");
                    Texto(cp1252.decode(QByteArray(1, char(codigo))), e);
                }
                continue;
            }
            if (s == QLatin1Char('*')) {
                e.ignora = true;
                ++i;
                continue;
            }
            if (!s.isLetter()) {
                ++i;
                continue;
            }
            qsizetype j = i;
            while (j < n && t_.at(j).isLetter())
                ++j;
            const QString palavra = t_.mid(i, j - i);
            qsizetype k = j;
            if (k < n && (t_.at(k) == QLatin1Char('-') || t_.at(k).isDigit())) {
                ++k;
                while (k < n && t_.at(k).isDigit())
                    ++k;
            }
            const QString numero = t_.mid(j, k - j);
            const bool temNumero = !numero.isEmpty();
            const int valor = numero.toInt();
            if (k < n && t_.at(k) == QLatin1Char(' '))
                ++k;
            i = k;
            Palavra(palavra, temNumero, valor, e, pular);
        }
    }

private:
    void Palavra(const QString& p, bool temNumero, int valor, Estado& e, int& pular)
    {
        if (p == u"fonttbl" || p == u"stylesheet" || p == u"info" || p == u"pict" || p == u"header"
            || p == u"footer") {
            e.ignora = true;
        } else if (p == u"colortbl") {
            e.ignora = true;
            LeCores();
        } else if (e.ignora) {
            return;
        } else if (p == u"par" || p == u"line") {
            NovaLinha();
        } else if (p == u"tab") {
            Texto(QStringLiteral("\t"), e);
        } else if (p == u"cf") {
            e.cor = valor;
        } else if (p == u"b") {
            e.negrito = !temNumero || valor != 0;
        } else if (p == u"plain") {
            e.negrito = false;
            e.cor = 0;
        } else if (p == u"uc") {
            e.uc = valor;
        } else if (p == u"u") {
            Texto(QString(QChar(char16_t(valor < 0 ? valor + 65536 : valor))), e);
            pular = e.uc;
        }
    }

    // The table right after \colortbl: ";" ends each colour, the first is "auto".
    void LeCores()
    {
        const qsizetype inicio = t_.indexOf(QLatin1String("\\colortbl"));
        const qsizetype fim = t_.indexOf(QLatin1Char('}'), inicio);
        if (inicio < 0 || fim < 0)
            return;
        const QStringList entradas = t_.mid(inicio + 9, fim - inicio - 9).split(QLatin1Char(';'));
        cores_.clear();
        // The first entry (before the first ";") is the automatic colour, \cf0.
        for (qsizetype x = 1; x + 1 < entradas.size(); ++x) {
            const QString& ent = entradas.at(x);
            const auto comp = [&ent](const char* nome) {
                const qsizetype p = ent.indexOf(QLatin1String(nome));
                if (p < 0)
                    return 0;
                qsizetype q = p + qsizetype(qstrlen(nome));
                qsizetype r = q;
                while (r < ent.size() && ent.at(r).isDigit())
                    ++r;
                return ent.mid(q, r - q).toInt();
            };
            cores_.push_back(QColor(comp("\\red"), comp("\\green"), comp("\\blue")));
        }
    }

    void NovaLinha()
    {
        if (!linhaAberta_)
            Abre();
        linhaAberta_ = false;
    }

    void Abre()
    {
        if (!primeiraLinha_ || !cursor_.document()->isEmpty())
            cursor_.insertBlock();
        primeiraLinha_ = false;
        linhaAberta_ = true;
    }

    void Texto(const QString& texto, const Estado& e)
    {
        if (!linhaAberta_)
            Abre();
        QTextCharFormat f;
        f.setForeground(e.cor > 0 && e.cor <= int(cores_.size()) ? cores_[size_t(e.cor - 1)] : QColor(Qt::black));
        f.setFontWeight(e.negrito ? QFont::Bold : QFont::Normal);
        cursor_.insertText(texto, f);
    }

    const QString& t_;
    QTextCursor& cursor_;
    std::vector<QColor> cores_;
    bool primeiraLinha_ = true;
    bool linhaAberta_ = false;
};

}  // namespace

void AcrescentaAoDocumento(const QString& Rtf, QTextDocument& Documento)
{
    QTextCursor cursor(&Documento);
    cursor.movePosition(QTextCursor::End);
    if (!Rtf.trimmed().startsWith(QLatin1String("{\\rtf"))) {
        const QStringList linhas = Rtf.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        bool primeira = Documento.isEmpty();
        for (const QString& linha : linhas) {
            if (!primeira)
                cursor.insertBlock();
            primeira = false;
            cursor.insertText(linha, QTextCharFormat());
        }
        return;
    }
    Leitor(Rtf, cursor).Le();
}

}  // namespace korva::edoc::rtf
