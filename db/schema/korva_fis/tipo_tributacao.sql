-- Taxation types of a tax line.
CREATE TABLE korva_fis.tipo_tributacao (
    codigo_tipo_tributacao  numeric PRIMARY KEY,
    descricao               varchar(40) NOT NULL
);

INSERT INTO korva_fis.tipo_tributacao (codigo_tipo_tributacao, descricao) VALUES
    (1, 'Tributado'), (2, 'Isentas'), (3, 'Outras'), (4, 'Diferença'), (5, 'Substituição Tributária');
