/*
 * Compares a text of name=value lines with XML schemas and lists the mandatory elements that have
 * no line. LeTX2 turns the lines into a tree of blocks, and Esquema::Carrega indexes the named
 * declarations of the schema files. Confere then goes through a table: each entry picks scopes of
 * blocks, a pattern picks their fields by id, and Esquema::Faltantes checks those against one path
 * of the schema. The schema has to be loaded first; until then Faltantes reports its path as
 * missing. Only the names and, within a choice, the enumerated values are looked at, not the
 * format of a value.
 */
#include "tests/edocs/ConferenciaEsquema.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <pugixml.hpp>

#include <algorithm>
#include <vector>

namespace teste_edoc::esquema {

QString PastaPadroes()
{
    return QDir::cleanPath(QStringLiteral(KORVA_PADROES_DIR));
}

// An empty result means the check can run. The folder is tested before its files, so an absent
// folder is reported as such and not as its first missing schema.
QString MotivoParaPular(const QString& Pasta, const QStringList& Arquivos)
{
    if (!QFileInfo(Pasta).isDir())
        return QStringLiteral("os esquemas publicados não estão em %1 (pasta ausente)").arg(Pasta);
    for (const QString& a : Arquivos)
        if (!QFileInfo(QDir(Pasta).filePath(a)).isFile())
            return QStringLiteral("o esquema %1 não está em %2").arg(a, Pasta);
    return {};
}

// ---------------------------------------------------------------- text

Bloco LeTX2(const QStringList& Linhas)
{
    // The root block takes the fields that stand outside any block. It is never closed, so there
    // is always a block to add to.
    Bloco raiz;
    raiz.palavra = QStringLiteral("#");
    // The open blocks, innermost last, as pointers into the lists that hold them. New blocks are
    // added only to the innermost one, whose earlier children are already closed. A list that
    // moves its elements when it grows therefore never holds a block still on this stack.
    QList<Bloco*> pilha{&raiz};
    for (const QString& linha : Linhas) {
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        const bool parte = linha.startsWith(QLatin1String("INCLUIRPARTE="), Qt::CaseInsensitive);
        // Without an equals sign, "incluirItem" opens a block named Item (7 characters dropped);
        // "INCLUIRPARTE=X" opens X (13 dropped). Any other line that has an equals sign falls
        // through to the fields, even if its name starts with incluir.
        if (parte || (igual < 0 && linha.startsWith(QLatin1String("incluir"), Qt::CaseInsensitive))) {
            Bloco novo;
            novo.palavra = parte ? linha.mid(13) : linha.mid(7);
            pilha.last()->blocos.append(novo);
            pilha.append(&pilha.last()->blocos.last());
            continue;
        }
        // A closing line closes the innermost open block without comparing names. One too many is
        // ignored, which keeps the root on the stack.
        if ((igual < 0 && linha.startsWith(QLatin1String("salvar"), Qt::CaseInsensitive))
            || linha.startsWith(QLatin1String("SALVARPARTE="), Qt::CaseInsensitive)) {
            if (pilha.size() > 1)
                pilha.removeLast();
            continue;
        }
        // Skips lines without an equals sign and lines that start with one, as neither has a name.
        if (igual <= 0)
            continue;
        const QString nome = linha.left(igual);
        // The name is cut at its first underscore: "vBC_N03=100.00" gives the name vBC, the id N03
        // and the value 100.00. Without an underscore the id stays empty, and Campos leaves such
        // fields out. The value is all that follows the first equals sign, further ones included.
        const qsizetype sub = nome.indexOf(QLatin1Char('_'));
        Campo c;
        c.nome = sub < 0 ? nome : nome.left(sub);
        c.id = sub < 0 ? QString() : nome.mid(sub + 1);
        c.valor = linha.mid(igual + 1);
        pilha.last()->campos.append(c);
    }
    return raiz;
}

namespace {

// Goes down the tree depth first, so matches come in the order of the text, a block before those
// nested in it. It also looks inside a match, and so finds blocks of the same name within each
// other.
void Junta(const Bloco& b, const QString& palavra, QList<const Bloco*>& saida)
{
    for (const Bloco& f : b.blocos) {
        if (f.palavra.compare(palavra, Qt::CaseInsensitive) == 0)
            saida.append(&f);
        Junta(f, palavra, saida);
    }
}

}  // namespace

// The result points into Raiz and owns nothing, so the tree must stay alive and unchanged while
// the pointers are in use.
QList<const Bloco*> Blocos(const Bloco& Raiz, const QString& Palavra)
{
    QList<const Bloco*> saida;
    Junta(Raiz, Palavra, saida);
    return saida;
}

// Takes only the fields standing directly in the given blocks; nested blocks have to be in the
// list themselves. The pattern may match anywhere in the id, so one without anchors, such as N0,
// would also take N03.
QList<Campo> Campos(const QList<const Bloco*>& Blocos, const QRegularExpression& Id)
{
    QList<Campo> saida;
    for (const Bloco* b : Blocos)
        for (const Campo& c : b->campos)
            if (!c.id.isEmpty() && Id.match(c.id).hasMatch())
                saida.append(c);
    return saida;
}

// ---------------------------------------------------------------- schema

namespace {

// Drops the namespace prefix, as schemas choose their own: "xs:element" becomes "element". A
// missing attribute gives an empty string here.
QString Local(const char* nome)
{
    const QString n = QString::fromUtf8(nome);
    const qsizetype p = n.indexOf(QLatin1Char(':'));
    return p < 0 ? n : n.mid(p + 1);
}

QString Local(const pugi::xml_node& n) { return Local(n.name()); }
// Type and base names lose their prefix too, so a built-in such as "xs:string" is looked up as
// "string" and normally found in none of the maps.
QString Atributo(const pugi::xml_node& n, const char* a) { return Local(n.attribute(a).value()); }
// XML Schema takes an absent minOccurs as 1, so an element that does not say is mandatory.
int Minimo(const pugi::xml_node& n)
{
    const pugi::xml_attribute a = n.attribute("minOccurs");
    return a ? a.as_int() : 1;
}

}  // namespace

// The index of all loaded schema files. The nodes in the maps are only handles into the parsed
// documents, so the documents are owned here and live as long as the maps. Names are kept without
// namespace, in one map per kind for all files together.
struct Esquema::Dados {
    std::vector<std::unique_ptr<pugi::xml_document>> documentos;
    QHash<QString, pugi::xml_node> complexos, simples, elementos;

    // The complexType of an element (inline or named); empty for a simple one.
    pugi::xml_node Tipo(const pugi::xml_node& elemento) const
    {
        for (pugi::xml_node f : elemento.children())
            if (Local(f) == u"complexType")
                return f;
        // An unknown name gives an empty node, and that is how the rest of the code tells a simple
        // element from a group.
        return complexos.value(Atributo(elemento, "type"));
    }

    // The model groups of a complexType (an extension's base first).
    QList<pugi::xml_node> Modelos(const pugi::xml_node& tipo) const
    {
        QList<pugi::xml_node> saida;
        for (pugi::xml_node f : tipo.children()) {
            const QString l = Local(f);
            if (l == u"sequence" || l == u"choice" || l == u"all") {
                saida.append(f);
            } else if (l == u"complexContent") {
                for (pugi::xml_node e : f.children()) {
                    if (Local(e) != u"extension" && Local(e) != u"restriction")
                        continue;
                    // An extension adds to its base, so the groups of the base come first. A
                    // restriction states its content anew, so its base is not added.
                    if (Local(e) == u"extension")
                        saida += Modelos(complexos.value(Atributo(e, "base")));
                    saida += Modelos(e);
                }
            }
        }
        return saida;
    }

    // The values an element's simple type enumerates (none: any value).
    QSet<QString> Enumeracao(const pugi::xml_node& elemento) const
    {
        pugi::xml_node tipo;
        for (pugi::xml_node f : elemento.children())
            if (Local(f) == u"simpleType")
                tipo = f;
        if (!tipo)
            tipo = simples.value(Atributo(elemento, "type"));
        QSet<QString> valores;
        // Follows the restrictions from base to base until one lists values, so the nearest
        // enumeration counts. It ends at a base that is not in the map, such as a built-in type,
        // and after eight steps at the latest, which also ends a circular chain.
        for (int voltas = 0; tipo && voltas < 8; ++voltas) {
            pugi::xml_node restricao;
            for (pugi::xml_node f : tipo.children())
                if (Local(f) == u"restriction")
                    restricao = f;
            if (!restricao)
                break;
            for (pugi::xml_node e : restricao.children())
                if (Local(e) == u"enumeration")
                    valores.insert(QString::fromUtf8(e.attribute("value").value()));
            if (!valores.isEmpty())
                break;
            tipo = simples.value(Atributo(restricao, "base"));
        }
        return valores;
    }

    // The element named Nome among a type's particles (not inside nested
    // elements); Obrigatorio tells whether every enclosing group is.
    pugi::xml_node Filho(const pugi::xml_node& tipo, const QString& nome, bool& obrigatorio) const
    {
        for (const pugi::xml_node& m : Modelos(tipo)) {
            // Each group is searched with its own copy of the flag, so the caller's flag changes
            // only when the element is found.
            bool ob = obrigatorio;
            if (pugi::xml_node achado = Procura(m, nome, ob)) {
                obrigatorio = ob;
                return achado;
            }
        }
        return {};
    }

    // Searches a group and the groups inside it. An element that is not the one wanted is not
    // entered, because a call on it returns at once; a name used deeper down cannot be mistaken
    // for a direct child.
    pugi::xml_node Procura(const pugi::xml_node& particula, const QString& nome, bool& obrigatorio) const
    {
        const QString l = Local(particula);
        const bool grupo = l == u"sequence" || l == u"choice" || l == u"all";
        if (!grupo)
            return {};
        for (pugi::xml_node f : particula.children()) {
            const QString lf = Local(f);
            // An element is mandatory only if each group around it is, and never under a choice,
            // where another branch may stand in its place. An element with minOccurs 1 inside a
            // sequence with minOccurs 0 is thus optional.
            bool ob = obrigatorio && Minimo(particula) >= 1 && l != u"choice";
            if (lf == u"element" && Atributo(f, "name") == nome) {
                obrigatorio = ob && Minimo(f) >= 1;
                return f;
            }
            if (pugi::xml_node achado = Procura(f, nome, ob)) {
                obrigatorio = ob;
                return achado;
            }
        }
        return {};
    }

    // Walks a path such as A/b/c. The first part is a named complexType or, failing that, a global
    // element; each further part is a child of the one before. An unknown part, or a child asked
    // of a simple element, gives an empty node.
    pugi::xml_node Resolve(const QString& caminho, bool* obrigatorio) const
    {
        const QStringList partes = caminho.split(QLatin1Char('/'));
        pugi::xml_node atual;
        pugi::xml_node tipo = complexos.value(partes.value(0));
        if (!tipo) {
            atual = elementos.value(partes.value(0));
            tipo = atual ? Tipo(atual) : pugi::xml_node();
        }
        // Passed from step to step and only ever lowered: one optional part makes the whole rest
        // of the path optional. A path of a single part stays mandatory.
        bool ob = true;
        for (qsizetype i = 1; i < partes.size(); ++i) {
            if (!tipo)
                return {};
            atual = Filho(tipo, partes[i], ob);
            if (!atual)
                return {};
            tipo = Tipo(atual);
        }
        if (obrigatorio)
            *obrigatorio = ob;
        // A path that is just the name of a type has no element, so the type itself is returned;
        // callers tell the two apart by the node's name.
        return atual ? atual : tipo;
    }
};

// Builds the index aside and puts it in place only after every file has been parsed, so a failure
// leaves the schema loaded before as it was. Only declarations directly under each root are
// indexed, and includes are not followed, so Arquivos has to list every file needed. When two
// files declare the same name, the later one counts.
bool Esquema::Carrega(const QString& Pasta, const QStringList& Arquivos, QString* Erro)
{
    auto d = std::make_shared<Dados>();
    for (const QString& a : Arquivos) {
        auto doc = std::make_unique<pugi::xml_document>();
        const QString caminho = QDir(Pasta).filePath(a);
        const pugi::xml_parse_result r = doc->load_file(caminho.toLocal8Bit().constData());
        if (!r) {
            if (Erro)
                *Erro = QStringLiteral("%1: %2").arg(caminho, QString::fromUtf8(r.description()));
            return false;
        }
        for (pugi::xml_node n : doc->document_element().children()) {
            const QString l = Local(n);
            const QString nome = QString::fromUtf8(n.attribute("name").value());
            if (l == u"complexType")
                d->complexos.insert(nome, n);
            else if (l == u"simpleType")
                d->simples.insert(nome, n);
            else if (l == u"element")
                d->elementos.insert(nome, n);
        }
        // Moving the pointer does not move the document, so the nodes already in the maps stay
        // valid.
        d->documentos.push_back(std::move(doc));
    }
    d_ = d;
    return true;
}

bool Esquema::Existe(const QString& Caminho) const
{
    return d_ && d_->Resolve(Caminho, nullptr);
}

bool Esquema::Obrigatorio(const QString& Caminho) const
{
    bool ob = false;
    // Resolve leaves the flag alone when it finds nothing, so an unknown path counts as not
    // mandatory.
    return d_ && d_->Resolve(Caminho, &ob) && ob;
}

namespace {

// The check of one group against its lines.
class Verificacao {
public:
    Verificacao(const Esquema::Dados& d, const QList<Campo>& campos) : d_(d)
    {
        // Names are kept in lower case, so the text and the schema may differ in case. A name that
        // occurs on several lines keeps all its values, which Pontos needs.
        for (const Campo& c : campos)
            presentes_.insert(c.nome.toLower(), c.valor);
    }

    QStringList faltam;

    // Only the name counts: a line with an empty value is present as well.
    bool Tem(const QString& nome) const { return presentes_.contains(nome.toLower()); }

    // Whether a particle has any line (an element's descendants count).
    bool Presente(const pugi::xml_node& p, int profundidade = 0) const
    {
        // Ends the descent for types that contain themselves. An element and the group inside it
        // each take a level, so one step down in the document costs at least two of the twelve.
        if (profundidade > 12)
            return false;
        const QString l = Local(p);
        if (l == u"element") {
            const pugi::xml_node tipo = d_.Tipo(p);
            if (!tipo)
                return Tem(Atributo(p, "name"));
            for (const pugi::xml_node& m : d_.Modelos(tipo))
                if (Presente(m, profundidade + 1))
                    return true;
            return false;
        }
        if (l == u"sequence" || l == u"choice" || l == u"all") {
            for (pugi::xml_node f : p.children())
                if (Presente(f, profundidade + 1))
                    return true;
        }
        return false;
    }

    // Adds what a particle lacks to faltam. Only simple elements are reported; an element with a
    // complexType is passed over here, and its contents are checked when a path names it or a
    // choice settles on it.
    void Exige(const pugi::xml_node& p, bool obrigatorio, const QString& grupo)
    {
        const QString l = Local(p);
        if (l == u"element") {
            if (!d_.Tipo(p) && obrigatorio && Minimo(p) >= 1 && !Tem(Atributo(p, "name")))
                faltam << grupo + QStringLiteral(": ") + Atributo(p, "name");
            return;
        }
        if (l == u"sequence" || l == u"all") {
            // An optional sequence becomes binding as soon as one of its lines is there. With
            // optional (a, b), both mandatory inside, no line at all is accepted, but a alone
            // reports b.
            const bool exigida = (obrigatorio && Minimo(p) >= 1) || Presente(p);
            for (pugi::xml_node f : p.children())
                Exige(f, exigida, grupo);
            return;
        }
        if (l == u"choice")
            Escolha(p, obrigatorio, grupo);
    }

    // The contents of a group element, named by it.
    void ExigeGrupo(const pugi::xml_node& elemento)
    {
        // The group's own name goes in front of what it lacks, so a gap inside a chosen group is
        // reported under that group and not under its parent.
        const QString nome = Atributo(elemento, "name");
        for (const pugi::xml_node& m : d_.Modelos(d_.Tipo(elemento)))
            Exige(m, true, nome);
    }

private:
    // The enumerated simple children of a group (not inside nested groups).
    QList<pugi::xml_node> Enumerados(const pugi::xml_node& alternativa) const
    {
        QList<pugi::xml_node> saida;
        // The lambda gets itself as an argument because it cannot call itself by name. It goes
        // into nested groups but not into elements that have a complexType.
        const auto visita = [&](const auto& self, const pugi::xml_node& p) -> void {
            for (pugi::xml_node f : p.children()) {
                const QString l = Local(f);
                if (l == u"element" && !d_.Tipo(f) && !d_.Enumeracao(f).isEmpty())
                    saida.append(f);
                else if (l == u"sequence" || l == u"choice" || l == u"all")
                    self(self, f);
            }
        };
        for (const pugi::xml_node& m : d_.Modelos(d_.Tipo(alternativa)))
            visita(visita, m);
        return saida;
    }

    // The names that tell a choice's groups apart: children whose allowed
    // values differ from one group to another (CST, CSOSN; not the origin).
    QSet<QString> Discriminantes(const QList<pugi::xml_node>& alternativas) const
    {
        // Collects, for each name, the value set of every alternative that has it. If one group
        // allows {00} and another {20} for CST, CST tells them apart; if both allow {0, 1} for
        // orig, it does not. Comparing with the first set is enough, as sets all equal to it are
        // equal to each other. A name found in a single group has one set and never counts.
        QHash<QString, QList<QSet<QString>>> conjuntos;
        for (const pugi::xml_node& a : alternativas)
            if (Local(a) == u"element" && d_.Tipo(a))
                for (const pugi::xml_node& e : Enumerados(a))
                    conjuntos[Atributo(e, "name")].append(d_.Enumeracao(e));
        QSet<QString> saida;
        for (auto i = conjuntos.cbegin(); i != conjuntos.cend(); ++i)
            for (const QSet<QString>& c : i.value())
                if (c != i.value().first())
                    saida.insert(i.key());
        return saida;
    }

    // How many of a group's telling children the values agree with; -1 when
    // one of them holds a value the group does not allow.
    int Pontos(const pugi::xml_node& alternativa, const QSet<QString>& discriminantes) const
    {
        // With the line CST=20, a group allowing {00} gives -1 and one allowing {20} gives 1. A
        // telling child without a line neither adds nor excludes. Where a name has several lines,
        // all their values have to be allowed.
        int acordos = 0;
        for (const pugi::xml_node& e : Enumerados(alternativa)) {
            const QString nome = Atributo(e, "name");
            if (!discriminantes.contains(nome) || !Tem(nome))
                continue;
            const QSet<QString> valores = d_.Enumeracao(e);
            for (const QString& v : presentes_.values(nome.toLower()))
                if (!valores.contains(v))
                    return -1;
            ++acordos;
        }
        return acordos;
    }

    // How many mandatory elements a group would lack.
    qsizetype Faltariam(const pugi::xml_node& alternativa)
    {
        // A trial run: the group's gaps are added to faltam, counted and cut off again. This
        // relies on the check only ever adding at the end of the list.
        const qsizetype antes = faltam.size();
        ExigeGrupo(alternativa);
        const qsizetype n = faltam.size() - antes;
        faltam.resize(antes);
        return n;
    }

    static QString Rotulo(const pugi::xml_node& p)
    {
        // A group without a name is labelled by the first element found in it; one with nothing to
        // name it gives a question mark.
        if (Local(p) == u"element")
            return Atributo(p, "name");
        for (pugi::xml_node f : p.children())
            if (Local(f) == u"element" || Local(f) == u"sequence" || Local(f) == u"choice")
                return Rotulo(f);
        return QStringLiteral("?");
    }

    void Escolha(const pugi::xml_node& p, bool obrigatorio, const QString& grupo)
    {
        QList<pugi::xml_node> alternativas;
        for (pugi::xml_node f : p.children()) {
            const QString l = Local(f);
            if (l == u"element" || l == u"sequence" || l == u"choice")
                alternativas.append(f);
        }
        // The group the telling values point to; among equals, the one that
        // lacks least; then the first.
        const QSet<QString> discriminantes = Discriminantes(alternativas);
        pugi::xml_node escolhida;
        // Starts below the lowest score an accepted group can have, so the first one accepted is
        // taken whatever it lacks. For example, with scores 1 and 1 and gaps 2 and 0 the second
        // group wins, while a third with the same 1 and 0 does not replace it.
        int melhor = -1;
        qsizetype menosFaltas = 0;
        for (const pugi::xml_node& a : alternativas) {
            if (!Presente(a))
                continue;
            // Simple elements and plain sequences have no telling values to compare, so they stand
            // at zero points and zero gaps.
            const bool grupoComTipo = Local(a) == u"element" && d_.Tipo(a);
            const int pontos = grupoComTipo ? Pontos(a, discriminantes) : 0;
            if (pontos < 0)
                continue;
            const qsizetype faltas = grupoComTipo ? Faltariam(a) : 0;
            if (pontos > melhor || (pontos == melhor && faltas < menosFaltas)) {
                melhor = pontos;
                menosFaltas = faltas;
                escolhida = a;
            }
        }
        if (!escolhida) {
            // Reached when no alternative has a line, and also when each one that has lines was
            // ruled out by its values. The choice is reported as one gap, as in "grupo: a|b",
            // unless it is optional or one of its alternatives may itself be left out.
            bool vazia = false;
            for (const pugi::xml_node& a : alternativas)
                vazia = vazia || Minimo(a) == 0;
            if (obrigatorio && Minimo(p) >= 1 && !vazia) {
                QStringList rotulos;
                for (const pugi::xml_node& a : alternativas)
                    rotulos << Rotulo(a);
                faltam << grupo + QStringLiteral(": ") + rotulos.join(QLatin1Char('|'));
            }
            return;
        }
        if (Local(escolhida) == u"element") {
            // A simple element that was chosen is already present and needs nothing more. A group
            // is entered here, unlike in Exige, since the choice has settled which one the lines
            // mean.
            if (d_.Tipo(escolhida))
                ExigeGrupo(escolhida);
            return;
        }
        Exige(escolhida, true, grupo);
    }

    // Held by reference, so a Verificacao must not outlive the schema it was made from. Faltantes
    // uses it only as a local.
    const Esquema::Dados& d_;
    QMultiHash<QString, QString> presentes_;
};

}  // namespace

QStringList Esquema::Faltantes(const QString& Caminho, const QList<Campo>& Campos) const
{
    bool obrigatorio = false;
    const pugi::xml_node grupo = d_ ? d_->Resolve(Caminho, &obrigatorio) : pugi::xml_node();
    // A path that is not in the schema is reported instead of giving an empty list, which would
    // read as a check that passed. The same happens when no schema is loaded.
    if (!grupo)
        return {QStringLiteral("%1: grupo ausente do esquema").arg(Caminho)};
    Verificacao v(*d_, Campos);
    const bool elemento = Local(grupo) == u"element";
    // An optional group without any line lacks nothing. Once it has one, it is checked like a
    // mandatory one.
    if (!obrigatorio && !(elemento ? v.Presente(grupo) : !Campos.isEmpty()))
        return {};
    const QString nome = Caminho.section(QLatin1Char('/'), -1);
    const pugi::xml_node tipo = elemento ? d_->Tipo(grupo) : grupo;
    for (const pugi::xml_node& m : d_->Modelos(tipo))
        v.Exige(m, true, nome);
    return v.faltam;
}

// ---------------------------------------------------------------- tables

QStringList Confere(const Esquema& E, const QList<Conferencia>& Tabela, const Bloco& Texto)
{
    QStringList saida;
    for (const Conferencia& c : Tabela) {
        // When the text has no block for an entry, one empty scope takes its place. Otherwise the
        // inner loop would not run, and a mandatory group left out of the text altogether would go
        // unreported.
        QList<QList<const Bloco*>> escopos = c.escopos(Texto);
        if (escopos.isEmpty())
            escopos.append(QList<const Bloco*>{});
        for (qsizetype i = 0; i < escopos.size(); ++i)
            for (const QString& f : E.Faltantes(c.caminho, Campos(escopos[i], c.id)))
                saida << (escopos.size() > 1 ? f + QStringLiteral(" (%1)").arg(i + 1) : f);
    }
    return saida;
}

// All blocks with this word form one scope, so a group whose lines are spread over several blocks
// is checked as a whole. The word is captured by copy because the function returned outlives the
// argument.
std::function<QList<QList<const Bloco*>>(const Bloco&)> Unico(const QString& Palavra)
{
    return [Palavra](const Bloco& t) {
        const QList<const Bloco*> b = Blocos(t, Palavra);
        return b.isEmpty() ? QList<QList<const Bloco*>>{} : QList<QList<const Bloco*>>{b};
    };
}

// One scope per block, so each repetition has to be complete by itself; a line in one does not
// make up for its absence in another.
std::function<QList<QList<const Bloco*>>(const Bloco&)> Cada(const QString& Palavra)
{
    return [Palavra](const Bloco& t) {
        QList<QList<const Bloco*>> saida;
        for (const Bloco* b : Blocos(t, Palavra))
            saida.append({b});
        return saida;
    };
}

// Like Cada, but each scope also takes in the blocks named Dentro found at any depth inside its
// own block. Two blocks with one such part each give two scopes of two blocks, and a part is never
// counted for its neighbour.
std::function<QList<QList<const Bloco*>>(const Bloco&)> CadaCom(const QString& Palavra, const QString& Dentro)
{
    return [Palavra, Dentro](const Bloco& t) {
        QList<QList<const Bloco*>> saida;
        for (const Bloco* b : Blocos(t, Palavra))
            saida.append(QList<const Bloco*>{b} + Blocos(*b, Dentro));
        return saida;
    };
}

}  // namespace teste_edoc::esquema
