-- Documents an incoming invoice references. tipo: 'E' entry note, 'S' exit
-- note, 'R' producer invoice of a cattle receipt, 'P' producer invoice typed
-- by hand (np_ columns), 'C' CT-e, 'I' document the XML import did not find
-- (modelo .. chave_acesso as read from the XML).
CREATE TABLE korva_mat.nota_entrada_documentos (
    id_nota_entrada_documentos      numeric PRIMARY KEY,
    sequencial_nota_entrada         numeric NOT NULL,
    tipo                            varchar(1),
    nota_entrada_relacionada        numeric,
    nota_saida_relacionada          numeric,
    sequencial_romaneio             numeric,
    id_nota_fiscal_produtor         numeric,
    id_recebimento_gado             numeric,
    id_cte                          numeric,
    valor_rateio                    numeric(15,2),
    np_modelo_documento_fiscal      numeric,
    np_especie                      varchar(10),
    np_chave_acesso                 varchar(44),
    np_numero_nota_fiscal_produtor  varchar(9),
    np_serie                        varchar(5),
    np_id_propriedade_rural         numeric,
    np_id_entidade                  numeric,
    np_data_emissao                 date,
    modelo                          varchar(5),
    numero_documento                varchar(20),
    serie                           varchar(5),
    data_emissao                    date,
    chave_acesso                    varchar(44),
    -- The row's version: one more at every change (trigger <table>_versao),
    -- with the session and user that made it; a save checks it against the
    -- version it read (korva.confere_versao).
    versao_registro               bigint NOT NULL DEFAULT 0,
    sessao_versao                 varchar(40),
    base_versao_sessao            bigint,
    usuario_versao                varchar(60)
);
CREATE INDEX nota_entrada_documentos_nota ON korva_mat.nota_entrada_documentos (sequencial_nota_entrada);
CREATE INDEX nota_entrada_documentos_saida ON korva_mat.nota_entrada_documentos (nota_saida_relacionada);
CREATE SEQUENCE korva_mat.sq_nota_entrada_documentos;
