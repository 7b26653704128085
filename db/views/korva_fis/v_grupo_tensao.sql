-- Voltage groups of electricity supply.
CREATE OR REPLACE VIEW korva_fis.v_grupo_tensao (codigo, descricao) AS
    VALUES ('01'::varchar(2), 'A1 - Alta Tensão (230kV ou mais)'::varchar(60)),
           ('02', 'A2 - Alta Tensão (88 a 138kV)'),
           ('03', 'A3 - Alta Tensão (69kV)'),
           ('04', 'A3a - Alta Tensão (30kV a 44kV)'),
           ('05', 'A4 - Alta Tensão (2,3kV a 25kV)'),
           ('06', 'AS - Alta Tensão Subterrâneo'),
           ('07', 'B1 - Residencial'),
           ('08', 'B1 - Residencial Baixa Renda'),
           ('09', 'B2 - Rural'),
           ('10', 'B2 - Cooperativa de Eletrificação Rural'),
           ('11', 'B2 - Serviço Público de Irrigação'),
           ('12', 'B3 - Demais Classes'),
           ('13', 'B4a - Iluminação Pública - rede de distribuição'),
           ('14', 'B4b - Iluminação Pública - bulbo de lâmpada');
