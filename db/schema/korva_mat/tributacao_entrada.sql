-- Tax lines of an incoming invoice: one tax type, taxation type and nature
-- of operation each. ORIGEM 'A' (or null) lines are written and rebuilt by
-- pkg_tributacao_entrada.gera_tributacao_item; 'M' lines are typed by hand
-- and kept through rebuilds.
CREATE TABLE korva_mat.tributacao_entrada (
    sequencial_tributacao_entrada  numeric PRIMARY KEY,
    sequencial_nota_entrada        numeric NOT NULL,
    codigo_tipo_imposto            numeric,
    codigo_tipo_tributacao         numeric,
    codigo_natureza_operacao       numeric,
    base_calculo                   numeric(15,2),
    aliquota                       numeric(9,4),
    imposto_creditado              numeric(15,2),
    reducao_base_icms              numeric(15,4),
    imposto_calculado              numeric(15,2),
    aliquota_icms_corresp          numeric(9,4),
    -- Set on the DIFAL line (ICMS, taxation type 4).
    diferencial_aliquota           numeric(7,2),
    id_tributacao_base             numeric,
    observacoes                    varchar(500),
    origem                         varchar(1) CHECK (origem IN ('A', 'M')),
    -- 1: shown on the document; 0: withheld at source.
    destacado                      numeric(1),
    id_tipo_retencao_irrf          numeric,
    liberado_imposto_creditado     numeric(1),
    -- The row's version: one more at every change (trigger <table>_versao),
    -- with the session and user that made it; a save checks it against the
    -- version it read (korva.confere_versao).
    versao_registro               bigint NOT NULL DEFAULT 0,
    sessao_versao                 varchar(40),
    base_versao_sessao            bigint,
    usuario_versao                varchar(60)
);

CREATE INDEX tributacao_entrada_nota ON korva_mat.tributacao_entrada (sequencial_nota_entrada);

CREATE SEQUENCE korva_mat.sq_tributacao_entrada;
