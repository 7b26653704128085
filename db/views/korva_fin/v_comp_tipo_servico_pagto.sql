-- The service types of a paying bank.
CREATE OR REPLACE VIEW korva_fin.v_comp_tipo_servico_pagto AS
SELECT c.codigo AS comp_tipo_servico, c.descricao AS descricao_comp_tipo_servico, c.codigo_banco
  FROM korva_fin.codigo_pagamento_banco c
 WHERE c.lista = 'S';
