-- The catalogue of fields an expedition layout may take: CAMPO names a column
-- of korva_ven.v_dados_layout_arquivo_exp_rec, DESCRICAO is its output name.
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
