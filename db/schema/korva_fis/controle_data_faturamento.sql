-- Billing dates of a company: 'P' or empty not opened, 'F' closed, other open.
CREATE TABLE korva_fis.controle_data_faturamento (
    data_faturamento  date NOT NULL,
    codigo_empresa    numeric NOT NULL,
    situacao          varchar(1),
    PRIMARY KEY (data_faturamento, codigo_empresa)
);
