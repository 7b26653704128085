-- The TED purposes of a paying bank.
CREATE OR REPLACE VIEW korva_fin.v_finalidade_ted_pagto AS
SELECT c.codigo AS finalidade_ted, c.descricao AS descricao_finalidade_ted, c.codigo_banco
  FROM korva_fin.codigo_pagamento_banco c
 WHERE c.lista = 'T';
