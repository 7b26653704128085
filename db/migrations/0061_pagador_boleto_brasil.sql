-- Banco do Brasil boleto rows saved before the window filled their payer keep
-- an empty one, which the J-52 segment writes as blanks. They take the title's
-- local company, as new rows do; rows already sent and not rejected keep theirs.
UPDATE korva_fin.titulo_pagar_modalidade m
   SET razao_social_pagador = e.razao_social,
       tipo_pessoa_pagador = e.tipo_pessoa,
       cnpj_cpf_pagador = e.cgc
  FROM korva_fin.titulo_pagar t
  JOIN korva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa_local
 WHERE t.sequencial_titulo_pagar = m.sequencial_titulo_pagar
   AND m.codigo_banco_modalidade = 1
   AND m.modalidade_pagamento IN ('30', '31')
   AND coalesce(m.razao_social_pagador, '') = ''
   AND NOT EXISTS (SELECT 1
                     FROM korva_fin.item_pagamento_eletronico i
                    WHERE i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade
                      AND coalesce(i.retorno, ' ') <> 'R');
