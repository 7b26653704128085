-- Attachments of incoming invoices and the title attachments they list.
ALTER TABLE korva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric;

CREATE TABLE korva_mat.nota_entrada_anexos (
    id_nota_entrada_anexos   numeric PRIMARY KEY,
    sequencial_nota_entrada  numeric NOT NULL,
    descricao                varchar(250),
    nome_arquivo             varchar(255),
    arquivo                  bytea
);
CREATE INDEX nota_entrada_anexos_nota ON korva_mat.nota_entrada_anexos (sequencial_nota_entrada);
CREATE SEQUENCE korva_mat.sq_nota_entrada_anexos;

CREATE TABLE IF NOT EXISTS korva_fin.titulo_pagar_anexos (
    id_titulo_pagar_anexos   numeric PRIMARY KEY,
    sequencial_titulo_pagar  numeric NOT NULL,
    descricao                varchar(250),
    nome_arquivo             varchar(255),
    arquivo                  bytea
);
CREATE INDEX IF NOT EXISTS titulo_pagar_anexos_titulo ON korva_fin.titulo_pagar_anexos (sequencial_titulo_pagar);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_titulo_pagar_anexos;

CREATE TABLE IF NOT EXISTS korva_mat.vencimentos_nota (
    sequencial_nota_entrada  numeric NOT NULL,
    sequencial_titulo_pagar  numeric NOT NULL,
    PRIMARY KEY (sequencial_nota_entrada, sequencial_titulo_pagar)
);

CREATE TABLE IF NOT EXISTS korva_pec.acerto (
    id_acerto  numeric PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS korva_pec.acerto_forma_pagamento (
    id_acerto                numeric NOT NULL,
    sequencial_titulo_pagar  numeric NOT NULL,
    PRIMARY KEY (id_acerto, sequencial_titulo_pagar)
);
CREATE TABLE IF NOT EXISTS korva_pec.acerto_nota_fiscal (
    id_acerto                numeric NOT NULL,
    sequencial_nota_entrada  numeric NOT NULL,
    PRIMARY KEY (id_acerto, sequencial_nota_entrada)
);

-- The tax-authority consult of a typed access key.
ALTER TABLE korva_mat.nota_entrada_parametros ADD COLUMN consulta_chave_acesso_sefaz numeric(1);

CREATE TABLE IF NOT EXISTS korva_nfe.parametros (
    codigo_empresa              numeric PRIMARY KEY,
    xml_host                    varchar(100),
    xml_porta                   varchar(10),
    xml_grupo                   varchar(100),
    xml_usuario                 varchar(100),
    xml_senha                   varchar(100),
    edoc_delimitador            varchar(5),
    edoc_serie_scan             varchar(5),
    edoc_motivos_contingencia   varchar(500),
    identificacao_ambiente_nfe  numeric(1),
    fuso_horario                varchar(10)
);
