-- The customers' expedition files, the carriers' notices and the credit
-- service's calls of the e-document window.
SELECT korva.cria_esquema('pkg_supplier_pay');

ALTER TABLE korva_ven.transportadora
    ADD COLUMN IF NOT EXISTS enviar_email_transportadora   numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS id_auto_texto                 numeric,
    ADD COLUMN IF NOT EXISTS utiliza_sistema_monitoramento numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS id_auto_texto_exped_fat_email numeric;
ALTER TABLE korva_fin.cliente
    ADD COLUMN IF NOT EXISTS enviar_arquivo_expedicao_email numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS id_layout_arquivo_exp_rec      numeric,
    ADD COLUMN IF NOT EXISTS id_tipo_analise_credito        numeric,
    ADD COLUMN IF NOT EXISTS supplier_pay_recusa            varchar(200);
ALTER TABLE korva_ven.pedido ADD COLUMN IF NOT EXISTS supplier_codigo_transacao varchar(60);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS supplier_pay_data_cancelada timestamp(0);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS mail_faturamento_saida varchar(200);

CREATE TABLE korva_ven.layout_arquivo_exp_rec (
    id_layout_arquivo_exp_rec  numeric PRIMARY KEY,
    descricao                  varchar(100),
    ativo                      numeric(1) DEFAULT 1,
    expedicao                  numeric(1) DEFAULT 1,
    formato                    varchar(1)
);
CREATE SEQUENCE korva_ven.sq_layout_arquivo_exp_rec;

CREATE TABLE korva_ven.exp_expedicao_campos (
    campo           varchar(60) PRIMARY KEY,
    descricao       varchar(100) NOT NULL,
    permite_edicao  numeric(1) DEFAULT 0
);
INSERT INTO korva_ven.exp_expedicao_campos (campo, descricao, permite_edicao) VALUES
    ('TEXTO_FIXO', 'Texto Fixo', 1),
    ('ZEROS', 'Zeros', 1),
    ('NUMERO_NOTA', 'Número da Nota', 0),
    ('SERIE_NOTA', 'Série da Nota', 0),
    ('CHAVE_ACESSO', 'Chave de Acesso', 0),
    ('DATA_EMISSAO', 'Data de Emissão', 0),
    ('HORA_EMISSAO', 'Hora de Emissão', 0),
    ('NUMERO_PEDIDO', 'Número do Pedido', 0),
    ('SEQUENCIAL_ROMANEIO', 'Romaneio', 0),
    ('CODIGO_PRODUTO', 'Código do Produto', 0),
    ('DESCRICAO_PRODUTO', 'Descrição do Produto', 0),
    ('NUMERO_CAIXA', 'Número da Caixa', 0),
    ('DATA_PRODUCAO', 'Data de Produção', 0),
    ('QUANTIDADE', 'Quantidade', 0),
    ('PESO', 'Peso Líquido', 0),
    ('PESO_EMBALAGEM', 'Peso da Embalagem', 0);

CREATE TABLE korva_ven.layout_exp_rec_campos (
    id_layout_exp_rec_campos   numeric PRIMARY KEY,
    id_layout_arquivo_exp_rec  numeric NOT NULL REFERENCES korva_ven.layout_arquivo_exp_rec,
    campo                      varchar(60) NOT NULL REFERENCES korva_ven.exp_expedicao_campos,
    formato                    varchar(100),
    ordem                      numeric NOT NULL
);
CREATE INDEX layout_exp_rec_campos_layout ON korva_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, ordem);
CREATE SEQUENCE korva_ven.sq_layout_exp_rec_campos;

CREATE TABLE korva_fin.tipo_analise_credito (
    id_tipo_analise_credito  numeric PRIMARY KEY,
    descricao                varchar(100),
    forma_analise_credito    numeric(1),
    supplier_envio_nfe_fsda  numeric(1) DEFAULT 0
);

CREATE TABLE korva_ven.supplier_pay_movimento (
    id_supplier_pay_movimento  bigserial PRIMARY KEY,
    id_nota_fiscal             numeric NOT NULL,
    operacao                   varchar(20) NOT NULL,
    data                       timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
