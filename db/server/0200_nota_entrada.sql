-- Stand-ins of the server routines the incoming-invoice register calls: the
-- digits of a text, the companies a login may use, the situation texts and
-- colours of the e-document side, the register's session switch, the chart
-- of accounts' children and the numbering of the company's own NF-e.

-- The digits of a text, in order.
CREATE OR REPLACE FUNCTION korva.so_numero(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(regexp_replace(coalesce(p_texto, ''), '[^0-9]', '', 'g'), '')::varchar
$$;

-- 1 when the session's login may work with the company: a login without rows
-- in korva.permissao_usuario_empresa may use every company.
CREATE OR REPLACE FUNCTION korva.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE
             WHEN NOT EXISTS (SELECT 1 FROM korva.permissao_usuario_empresa p
                               WHERE upper(p.login) = korva.usuario()) THEN 1
             WHEN EXISTS (SELECT 1 FROM korva.permissao_usuario_empresa p
                           WHERE upper(p.login) = korva.usuario()
                             AND p.codigo_empresa = p_codigo_empresa) THEN 1
             ELSE 0
           END
$$;

CREATE OR REPLACE VIEW korva.empresas_permitidas AS
    SELECT e.codigo_empresa
      FROM korva_fis.empresa e
     WHERE korva.permissao_empresa(e.codigo_empresa) = 1;
GRANT SELECT ON korva.empresas_permitidas TO korva_user;

-- Words of a situation: tipo 'NF' for an NF-e of the e-document side, 'NE'
-- for the situation code of an incoming invoice.
CREATE OR REPLACE FUNCTION korva_nfe.descricao_situacao(p_situacao varchar, p_tipo varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE upper(coalesce(p_tipo, ''))
             WHEN 'NF' THEN
               CASE p_situacao
                 WHEN 'D' THEN 'DIGITADA'
                 WHEN 'P' THEN 'EM PROCESSAMENTO'
                 WHEN 'A' THEN 'AUTORIZADA'
                 WHEN 'E' THEN 'REJEITADA'
                 WHEN 'C' THEN 'CANCELADA'
                 WHEN 'R' THEN 'DENEGADA'
                 WHEN 'I' THEN 'INUTILIZADA'
                 ELSE p_situacao
               END
             ELSE
               CASE p_situacao
                 WHEN 'A' THEN 'ABERTA'
                 WHEN 'D' THEN 'DIVERGÊNCIAS'
                 WHEN 'V' THEN 'ADVERTÊNCIAS'
                 WHEN 'F' THEN 'FECHADA'
                 WHEN 'O' THEN 'AG. ANÁLISE'
                 WHEN 'L' THEN 'ANALISADO'
                 WHEN 'C' THEN 'CANCELADA'
                 WHEN 'R' THEN 'DENEGADA'
                 ELSE p_situacao
               END
           END::varchar
$$;

CREATE OR REPLACE FUNCTION korva_nfe.descricao_forma_emissao(p_forma_emissao numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE p_forma_emissao
             WHEN 1 THEN 'Normal'
             WHEN 2 THEN 'Contingência FS'
             WHEN 3 THEN 'Contingência SCAN'
             WHEN 4 THEN 'Contingência EPEC'
             WHEN 5 THEN 'Contingência FS-DA'
             WHEN 6 THEN 'Contingência SVC-AN'
             WHEN 7 THEN 'Contingência SVC-RS'
             WHEN 9 THEN 'Contingência off-line'
             ELSE NULL
           END::varchar
$$;

-- Caption and colour of a screen situation code (korva_nfe.situacao_tela);
-- an unknown code comes back as it is, in the window text colour.
CREATE OR REPLACE PROCEDURE korva_nfe.descricao_situacao_telas(INOUT situacao varchar, OUT cor_label varchar)
LANGUAGE plpgsql AS $$
DECLARE
    v_descricao varchar;
    v_cor varchar;
BEGIN
    SELECT t.descricao, t.cor_label INTO v_descricao, v_cor
      FROM korva_nfe.situacao_tela t
     WHERE t.situacao = descricao_situacao_telas.situacao;
    IF FOUND THEN
        situacao := v_descricao;
        cor_label := coalesce(v_cor, 'clWindowText');
    ELSE
        cor_label := 'clWindowText';
    END IF;
END
$$;

-- The register's switch for this session: 1 while an invoice list is open.
CREATE OR REPLACE PROCEDURE pkg_nota_entrada.set_nota_suprimento(p_valor numeric)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.nota_suprimento', coalesce(p_valor, 0)::text, false);
END
$$;

CREATE OR REPLACE FUNCTION pkg_nota_entrada.get_nota_suprimento() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting('korva.nota_suprimento', true), '')::numeric, 0)
$$;

-- 1 when an account has child accounts, else 0.
CREATE OR REPLACE FUNCTION pkg_conta_contabil.possui_filhos(p_codigo_conta_contabil numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_fis.conta_contabil c
                              WHERE c.codigo_conta_pai = p_codigo_conta_contabil)
                THEN 1 ELSE 0 END
$$;

-- The next number of an NF-e the company issues itself. Kind 'NE' (entry)
-- numbers in the raw-material series, 'DS' (return) in the return series and
-- 'NEP' (rural producer) in the producer series of korva_ven.parametros. The
-- number follows the highest one the company has used in that series, on
-- its outgoing invoices and on the incoming invoices it issued (origin 'D').
-- Callers hold the exclusive lock on both tables until they commit, so two
-- sessions never draw the same number.
CREATE OR REPLACE FUNCTION korva_mat.gerar_numero_nfe(p_codigo_empresa numeric, p_tipo_nota varchar)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_serie varchar;
    v_ultimo numeric;
BEGIN
    IF upper(coalesce(p_tipo_nota, '')) NOT IN ('NE', 'DS', 'NEP') THEN
        RAISE EXCEPTION 'Tipo de nota inválido para numeração de NF-e: %', p_tipo_nota;
    END IF;
    SELECT CASE upper(p_tipo_nota)
             WHEN 'NE' THEN p.serie_materia_prima
             WHEN 'DS' THEN p.serie_devolucao_saida
             ELSE p.serie_nfe_ent_produtor_rural
           END
      INTO v_serie
      FROM korva_ven.parametros p
     WHERE p.codigo_empresa = p_codigo_empresa;

    SELECT greatest(
             (SELECT max(s.nota_saida) FROM korva_mat.nota_saida s
               WHERE s.codigo_empresa = p_codigo_empresa
                 AND s.serie IS NOT DISTINCT FROM v_serie),
             (SELECT max(n.nota_entrada) FROM korva_mat.nota_entrada n
               WHERE n.codigo_empresa = p_codigo_empresa
                 AND n.origem = 'D'
                 AND n.serie IS NOT DISTINCT FROM v_serie))
      INTO v_ultimo;
    RETURN coalesce(v_ultimo, 0) + 1;
END
$$;
